#!/usr/bin/env bash
# `make fuzz`: installs clang and libFuzzer (here only, `make test` needs neither), builds the
# targets of fuzz/ with clang in their own build folder, instrumented for libFuzzer and the address
# and undefined-behaviour sanitizers, and runs each over a copy of its seed corpus.
#
#   FUZZ_TARGETS   the targets to run (default: every target of fuzz/CMakeLists.txt)
#   FUZZ_RUNS      executions per target (default 1000000)
#   FUZZ_SECONDS   time limit per target (default 1800)
#   FUZZ_PARALLEL  targets run at the same time (default 2; the machine is shared)
#   FUZZ_FORK      worker processes per target (default 1). The project and page-data targets open
#                  whole files in the running program (tens of executions a second): give them
#                  several workers. FUZZ_RUNS does not bound a target that runs in workers;
#                  FUZZ_SECONDS does.
#   FUZZ_MAX_LEN   the longest input the fuzzer writes (default: libFuzzer's choice from the corpus,
#                  65536 for the project target: its whole sample and the inputs made from it open at
#                  a few a second under the sanitizers, a project of up to 64 KB at hundreds)
#   FUZZ_BUILD_DIR build folder (default build-fuzz); JOBS compile jobs (default 3)
#   FUZZ_TMP       where the targets write their files (default /dev/shm)
#
# Findings land in $FUZZ_BUILD_DIR/findings/<target>/ with the log of each run in
# $FUZZ_BUILD_DIR/logs/<target>.log. A finding, once mended, goes into fuzz/crashes/<target>/, where
# the CTest replay keeps it fixed.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
RUNS=${FUZZ_RUNS:-1000000}
FORK=${FUZZ_FORK:-1}
LIMIT=${FUZZ_SECONDS:-1800}
PARALLEL=${FUZZ_PARALLEL:-2}
JOBS=${JOBS:-3}
ALL=$(sed -n 's/^set(VAM_FUZZ_TARGETS \(.*\))$/\1/p' fuzz/CMakeLists.txt)
TARGETS=${FUZZ_TARGETS:-$ALL}

bash scripts/install-deps.sh clang libclang-rt-dev llvm

if [ ! -f "$BUILD/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVAM_FUZZ=ON
fi
# shellcheck disable=SC2086
cmake --build "$BUILD" -j "$JOBS" --target $(for t in $TARGETS; do printf 'fuzz_%s ' "$t"; done)

run_one() {
  local t=$1
  local corpus="$BUILD/corpus/$t" findings="$BUILD/findings/$t"
  mkdir -p "$corpus" "$findings" "$BUILD/logs"
  cp -n fuzz/corpus/"$t"/* "$corpus"/ 2>/dev/null || true
  echo "fuzzing $t: $RUNS runs or $LIMIT s"
  # New inputs go to the scratch corpus; the committed seeds stay as they are.
  # Files go to memory; a small quarantine and no fill of fresh blocks keep the sanitizer fast.
  local mode=(-runs="$RUNS")
  [ "$FORK" -gt 1 ] && mode=(-fork="$FORK")
  local max_len=${FUZZ_MAX_LEN:-}
  [ -z "$max_len" ] && [ "$t" = project ] && max_len=65536
  [ -n "$max_len" ] && mode+=(-max_len="$max_len")
  if TMPDIR=$TMP QT_QPA_PLATFORM=offscreen \
      ASAN_OPTIONS=${ASAN_OPTIONS:-max_malloc_fill_size=0:quarantine_size_mb=16} \
      "$BUILD/fuzz/fuzz_$t" "${mode[@]}" -max_total_time="$LIMIT" -timeout=25 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$findings/" \
      "$corpus" fuzz/corpus/"$t" >"$BUILD/logs/$t.log" 2>&1; then
    # One process ends with its statistics; workers report their running total on "#N:" lines.
    local runs
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$BUILD/logs/$t.log" | grep -o '[0-9]*$' |
           tail -1)
    [ -n "$runs" ] || runs=$(grep -o '^#[0-9]*:' "$BUILD/logs/$t.log" | tail -1 | tr -d '#:')
    echo "$t: $runs runs, no finding"
  else
    echo "$t: FINDING, see $BUILD/logs/$t.log and $findings/"
    return 1
  fi
}
export -f run_one
TMP=$(mktemp -d "${FUZZ_TMP:-/dev/shm}/vam-fuzz.XXXXXX")
trap 'rm -rf "$TMP"' EXIT
export BUILD RUNS FORK LIMIT TMP FUZZ_MAX_LEN

status=0
printf '%s\n' $TARGETS | xargs -P "$PARALLEL" -I{} bash -c 'run_one {}' || status=1
exit $status
