#!/usr/bin/env bash
# Builds wayfix_screenshots and makes the README's pictures in docs/screenshots/: the main
# window, the preview and the map (tiles off), offscreen, with the installed ExifTool.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target wayfix_screenshots -j"$(nproc)"
mkdir -p docs/screenshots
QT_QPA_PLATFORM=offscreen build/tools/wayfix_screenshots docs/screenshots
