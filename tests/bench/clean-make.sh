#!/usr/bin/env bash
# Times `make` from a clean checkout: the committed tree exported into an empty folder and built as `make`
# builds it, on JOBS parallel jobs (8 unless given), with the compiler cache off so that nothing is reused.
# Writes "make_seconds S", "jobs N" and "cores N" to REPORT. Run by lumo-bench when MAKE_TIME=1.
set -euo pipefail
report="${1:?usage: clean-make.sh REPORT}"
root="$(git -C "$(dirname "$0")" rev-parse --show-toplevel)"
jobs="${JOBS:-8}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
git -C "$root" archive HEAD | tar -x -C "$work"
start=$(date +%s.%N)
CCACHE_DISABLE=1 make -C "$work" JOBS="$jobs" >"$work/make.log" 2>&1 || {
    tail -20 "$work/make.log" >&2
    exit 1
}
end=$(date +%s.%N)
printf 'make_seconds %s\njobs %s\ncores %s\n' "$(awk "BEGIN { print $end - $start }")" "$jobs" "$(nproc)" >"$report"
