#!/bin/sh
# Makes the Debian package from the build, unpacks it into a throwaway root and checks that a
# desktop finds everything, that the metadata validates, the man pages render and wayfix-cli
# runs with Debian's libraries alone.  Usage: checkpackage.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/wayfix_*.deb)
case $(basename "$deb") in
  wayfix_*_*.deb) ;;
  *) echo "unexpected package name $deb"; exit 1 ;;
esac
dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr

for file in bin/wayfix bin/wayfix-cli share/applications/wayfix.desktop \
            share/icons/hicolor/256x256/apps/wayfix.png \
            share/metainfo/com.quorvel.wayfix.metainfo.xml share/man/man1/wayfix.1 \
            share/man/man1/wayfix-cli.1 share/wayfix/wayfix.html; do
  [ -e "$root/$file" ] || { echo "missing: /usr/$file"; exit 1; }
done

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libimage-exiftool-perl libtimezonemap-data libqt6core6 libqt6widgets6 libexpat1 \
              libxml2; do
  case $depends in
    *"$needed"*) ;;
    *) echo "Depends lacks $needed: $depends"; exit 1 ;;
  esac
done

appstreamcli validate --no-net "$root/share/metainfo/com.quorvel.wayfix.metainfo.xml"
desktop-file-validate "$root/share/applications/wayfix.desktop"
for page in wayfix wayfix-cli; do
  MANWIDTH=80 man -l "$root/share/man/man1/$page.1" >"$work/$page.txt"
  grep -q "^NAME" "$work/$page.txt" || { echo "$page.1 does not render"; exit 1; }
done

version=$(env -u LD_LIBRARY_PATH "$root/bin/wayfix-cli" --version | head -n 1)
[ "$version" = "wayfix-cli 1.80 (Quorvel Wayfixer)" ] || { echo "got: $version"; exit 1; }
version=$(env -u LD_LIBRARY_PATH "$root/bin/wayfix" --version)
[ "$version" = "wayfix 1.80 (Quorvel Wayfixer)" ] || { echo "got: $version"; exit 1; }
echo "package $(basename "$deb") checked"
