#!/usr/bin/env bash
# A long run of one fuzz target: builds the fuzz targets (build/fuzz), then fuzzes
# TARGET for SECONDS seconds from its checked-in corpus. New inputs go to
# build/fuzz/corpus/TARGET (kept between runs), crashes to build/fuzz/crashes/TARGET.
# Extra arguments go to libFuzzer. Example: tools/fuzz/run.sh config_table_fuzz 600
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET SECONDS [libFuzzer flags...]" >&2
  echo "targets: save_reader_fuzz config_table_fuzz reply_reader_fuzz text_table_fuzz" >&2
  exit 2
fi
target=$1 seconds=$2
shift 2
source scripts/setup.sh
airport_fuzz_build
mkdir -p "build/fuzz/corpus/$target" "build/fuzz/crashes/$target"
exec "build/fuzz/tools/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
  -artifact_prefix="build/fuzz/crashes/$target/" "$@" "build/fuzz/corpus/$target" "tools/fuzz/corpus/$target"
