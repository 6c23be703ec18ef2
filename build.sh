#!/usr/bin/env bash
# Installs what is missing on Debian 12, configures and builds, then:
#   ./build.sh run          starts wayfix
#   ./build.sh test         runs every test; on CI (CI set) also the sanitizer build's tests and
#                           a minute of each fuzzer
#   ./build.sh bench        runs the benchmarks
#   ./build.sh package      makes the Debian package build/wayfix_<version>_<arch>.deb
#   ./build.sh sanitize     runs every test built with AddressSanitizer and UBSan (build-asan/)
#   ./build.sh fuzz [SECS]  runs each fuzzer for SECS seconds (default 60; build-fuzz/)
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}
ci=${CI:-}
# ON makes compiler warnings fail the normal, sanitizer and fuzz builds; on by default on CI.
default_werror=OFF
[ -n "$ci" ] && default_werror=ON
export WAYFIX_WERROR=${WAYFIX_WERROR:-$default_werror}

# gpsbabel converts tracks in formats other than GPX, and is the GPX benchmark's reference;
# libtimezonemap-data holds the GeoNames tables of places and their zones; librsvg2-bin's
# rsvg-convert renders the icon in every size from data/wayfix.svg.
packages=(cmake g++ make pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools libexpat1-dev
          libxml2-dev libimage-exiftool-perl gpsbabel libtimezonemap-data fonts-dejavu-core
          librsvg2-bin)
# RapidJSON's headers stream phone location histories (.json).
packages+=(rapidjson-dev)
# Qt's own translations: standard buttons, file dialogs and the command line parser's texts in
# the user's language.
packages+=(qt6-translations-l10n)
# The tests make TIFF photos with QImage, build, unpack and check the package (lintian among
# the checks), and check the sources' layout; the layout test measures the Japanese texts in a
# font that has their glyphs.
case $mode in
  test | sanitize)
    packages+=(qt6-image-formats-plugins dpkg-dev appstream desktop-file-utils man-db file
               lintian clang-format fonts-ipafont-gothic) ;;
  package) packages+=(dpkg-dev) ;;
esac
if [ "$mode" = fuzz ] || { [ "$mode" = test ] && [ -n "$ci" ]; }; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

sanitized_tests() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAYFIX_SANITIZE=ON \
    -DWAYFIX_WERROR="$WAYFIX_WERROR"
  cmake --build build-asan -j"$(nproc)"
  ctest --test-dir build-asan --output-on-failure
}

case $mode in
  sanitize) sanitized_tests; exit ;;
  fuzz) exec fuzz/run.sh "${2:-60}" ;;
esac

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAYFIX_WERROR="$WAYFIX_WERROR"
cmake --build build -j"$(nproc)"

case $mode in
  run) exec build/src/app/wayfix ;;
  test)
    ctest --test-dir build --output-on-failure -j"$(nproc)"
    if [ -n "$ci" ]; then
      sanitized_tests
      fuzz/run.sh 60
    fi
    ;;
  package) (cd build && cpack) ;;
  bench)
    # The preview's benchmark opens a window: offscreen when there is no display.
    [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    build/bench/bench_gpxload && build/bench/bench_metaread &&
    build/bench/bench_historyload &&
    build/bench/bench_trackposition && build/bench/bench_geotagrun &&
    build/bench/bench_places &&
    build/bench/bench_map &&
    exec build/bench/bench_preview ;;
  *) echo "usage: $0 [run|test|bench|package|sanitize|fuzz [SECONDS]]" >&2; exit 2 ;;
esac
