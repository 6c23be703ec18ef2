#!/usr/bin/env bash
# Installs what is missing on Debian 12, configures and builds, then:
#   ./build.sh run     starts wayfix
#   ./build.sh test    runs every test
#   ./build.sh bench   runs the benchmarks
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}

packages=(cmake g++ make pkg-config qt6-base-dev libexpat1-dev libimage-exiftool-perl
          fonts-dejavu-core)
# The tests make TIFF photos with QImage.
[ "$mode" = test ] && packages+=(qt6-image-formats-plugins)
[ "$mode" = bench ] && packages+=(gpsbabel)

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

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

case $mode in
  run) exec build/src/wayfix ;;
  test) exec ctest --test-dir build --output-on-failure ;;
  bench) build/bench/bench_gpxload && build/bench/bench_metaread &&
    build/bench/bench_trackposition && exec build/bench/bench_geotagrun ;;
  *) echo "usage: $0 [run|test|bench]" >&2; exit 2 ;;
esac
