#!/bin/sh
# Makes the Debian package from the build, unpacks it into a throwaway root and checks that a
# desktop finds everything, that the metadata validates, the man pages render, every version
# shown is the project's and wayfix-cli runs with Debian's libraries alone; lintian, when
# installed, must find no error and no warning but those the README lists.
# Usage: checkpackage.sh BUILD_DIR PROJECT_VERSION "LANGUAGE..."
set -eu
build=$1
project_version=$2
languages=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The forms the program shows: "1.80" for 1.8.0 (minor and patch run together).
major=${project_version%%.*}
rest=${project_version#*.}
minor=${rest%%.*}
patch=${rest#*.}
shown="$major.$minor$patch"

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/wayfix_*.deb)
case $(basename "$deb") in
  wayfix_"$project_version"-*_*.deb) ;;
  *) echo "unexpected package name $deb"; exit 1 ;;
esac
dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr

for file in bin/wayfix bin/wayfix-cli share/applications/wayfix.desktop \
            share/icons/hicolor/scalable/apps/wayfix.svg \
            share/metainfo/com.quorvel.wayfix.metainfo.xml share/man/man1/wayfix.1.gz \
            share/man/man1/wayfix-cli.1.gz share/wayfix/wayfix.html \
            share/doc/wayfix/copyright share/doc/wayfix/changelog.Debian.gz; do
  [ -e "$root/$file" ] || { echo "missing: /usr/$file"; exit 1; }
done
for language in $languages; do
  [ -e "$root/share/wayfix/translations/wayfix_$language.qm" ] ||
    { echo "missing: the translation wayfix_$language.qm"; exit 1; }
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$root/share/icons/hicolor/${size}x$size/apps/wayfix.png
  [ -e "$icon" ] || { echo "missing: icon of $size px"; exit 1; }
  case $(file -b "$icon") in
    "PNG image data, $size x $size,"*) ;;
    *) echo "icon of $size px is $(file -b "$icon")"; exit 1 ;;
  esac
done

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libimage-exiftool-perl libtimezonemap-data qt6-translations-l10n libqt6core6 \
              libqt6widgets6 libexpat1 libxml2; do
  case $depends in
    *"$needed"*) ;;
    *) echo "Depends lacks $needed: $depends"; exit 1 ;;
  esac
done

appstreamcli validate --no-net "$root/share/metainfo/com.quorvel.wayfix.metainfo.xml"
desktop-file-validate "$root/share/applications/wayfix.desktop"
for page in wayfix wayfix-cli; do
  MANWIDTH=80 man -l "$root/share/man/man1/$page.1.gz" >"$work/$page.txt"
  grep -q "^NAME" "$work/$page.txt" || { echo "$page.1 does not render"; exit 1; }
  grep -q "$page $shown" "$work/$page.txt" || { echo "$page.1 does not name $shown"; exit 1; }
done

# The newest release the changelog and the AppStream metadata name is this one.
package_version=$(dpkg-deb -f "$deb" Version)
newest=$(zcat "$root/share/doc/wayfix/changelog.Debian.gz" | sed -n '1s/^wayfix (\([^)]*\)).*/\1/p')
[ "$newest" = "$package_version" ] ||
  { echo "changelog.Debian names $newest, the package is $package_version"; exit 1; }
release=$(grep -o '<release version="[^"]*"' "$root/share/metainfo/com.quorvel.wayfix.metainfo.xml" |
  head -n 1 | cut -d'"' -f2)
[ "$release" = "$project_version" ] ||
  { echo "the metainfo's newest release is $release, not $project_version"; exit 1; }

version=$(env -u LD_LIBRARY_PATH "$root/bin/wayfix-cli" --version | head -n 1)
[ "$version" = "wayfix-cli $shown (Quorvel Wayfixer)" ] || { echo "got: $version"; exit 1; }
version=$(env -u LD_LIBRARY_PATH "$root/bin/wayfix" --version)
[ "$version" = "wayfix $shown (Quorvel Wayfixer)" ] || { echo "got: $version"; exit 1; }

# The installed translations are found, each by its desktop language; the English help is the
# program's own text.
env -u LD_LIBRARY_PATH LANGUAGE= LC_ALL=C.UTF-8 "$root/bin/wayfix-cli" --help >"$work/help.C"
for language in $languages; do
  env -u LD_LIBRARY_PATH LANGUAGE= LC_ALL="$language.UTF-8" "$root/bin/wayfix-cli" --help \
    >"$work/help.$language"
  ! cmp -s "$work/help.C" "$work/help.$language" ||
    { echo "wayfix-cli --help is not translated for $language"; exit 1; }
done

# Errors fail; warnings fail too unless the README lists them with the reason.
if command -v lintian >/dev/null; then
  lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || true
  cat "$work/lintian.txt"
  if grep -q '^E: ' "$work/lintian.txt"; then
    echo "lintian found errors"; exit 1
  fi
  readme=$(dirname "$0")/../../README.md
  grep '^W: ' "$work/lintian.txt" | sed 's/^W: [^:]*: \([^ ]*\).*/\1/' | sort -u |
    while read -r tag; do
      grep -q "^- \`$tag\`" "$readme" || { echo "lintian warning $tag is not in the README"; exit 1; }
    done
else
  echo "lintian is not installed: not run"
fi
echo "package $(basename "$deb") checked"
