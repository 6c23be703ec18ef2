#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each (default 60) under AddressSanitizer and
# UndefinedBehaviorSanitizer, from its seeds, its kept regressions and what earlier runs found
# (build-fuzz/corpus). Needs clang and libFuzzer (Debian: clang, libclang-rt-14-dev).
# Prints executions, coverage and crashes per target; exits 1 when any target crashed, leaving
# the input in build-fuzz/artifacts/TARGET/ (replay: build-fuzz/fuzz/TARGET FILE; keep it in
# fuzz/regressions/TARGET/ once fixed). WAYFIX_WERROR=ON makes compiler warnings fail the build.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=build-fuzz
targets=(fuzz_datetime fuzz_gpx fuzz_history fuzz_tagwrite fuzz_textreply fuzz_xmldump fuzz_zoneoffset)

CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAYFIX_FUZZ=ON \
  -DWAYFIX_SANITIZE=ON -DWAYFIX_WERROR="${WAYFIX_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}" >/dev/null

status=0
printf '%-16s %10s %8s %8s %8s\n' target executions coverage corpus crashes
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  artifacts=$build/artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  inputs=("$corpus" "fuzz/seeds/$target")
  [ -d "fuzz/regressions/$target" ] && inputs+=("fuzz/regressions/$target")
  log=$build/$target.log
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$artifacts/" "${inputs[@]}" >"$log" 2>&1; then
    status=1
    tail -n 30 "$log" >&2
  fi
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  crashes=$(find "$artifacts" -type f | wc -l)
  printf '%-16s %10s %8s %8s %8s\n' "$target" "${executions:-?}" "${coverage:-?}" \
    "$(find "$corpus" -type f | wc -l)" "$crashes"
done
exit $status
