#!/bin/sh
# The replay test of a fuzz target (ctest runs it): the checked-in corpus, then more
# inputs up to RUNS in all, from seed 1. Address randomisation is off and the corpus is
# read once, so a run repeats exactly (libFuzzer mutates towards the values the code
# compares, pointers among them). New inputs go to FOUND, emptied first, never to the
# checked-in corpus; a crashing input is written there too.
# usage: replay.sh TARGET FOUND CORPUS RUNS MAX_LEN
set -eu
target=$1 found=$2 corpus=$3 runs=$4 maxlen=$5
rm -rf "$found"
mkdir -p "$found"
fixed=""
if setarch "$(uname -m)" -R true 2>/dev/null; then fixed="setarch $(uname -m) -R"; fi
exec $fixed "$target" -seed=1 -runs="$runs" -reload=0 -max_len="$maxlen" -print_final_stats=1 \
  -artifact_prefix="$found/" "$found" "$corpus"
