#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in a build folder of their own and runs each for
# SECONDS (default 60), starting from the seeds in fuzz/corpus/<target>/ plus a Video CD
# image made by the test fixtures. Fails when a fuzzer finds a crash, a leak or a time-out;
# the input is kept in <build>/artifacts/ and belongs, once fixed, in
# tests/unit/tst_fuzz_regressions.cpp.
#   bash fuzz/run.sh [SECONDS]
# FUZZ_SEED=N picks the random seed (default 1, so that a run can be repeated).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${ORVANE_FUZZ_BUILD:-$here/build-fuzz}
seed=${FUZZ_SEED:-1}
targets=(fuzz_hive fuzz_disc fuzz_wildcard fuzz_pbc fuzz_stream)

bash "$here/scripts/deps.sh"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DORVANE_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}" -j"$(nproc)"

# Seeds: the committed ones, and for the disc reader the volume descriptors and folders of
# a real Video CD (its first 40 sectors) as an ISO image and as a raw BIN image.
media=${ORVANE_MEDIA_DIR:-$build/test-media}
bash "$here/tests/fixtures/make_media.sh" "$media" >/dev/null
mkdir -p "$build/artifacts"
for t in "${targets[@]}"; do
    mkdir -p "$build/corpus/$t"
    cp "$here/fuzz/corpus/$t/"* "$build/corpus/$t/"
done
{ printf '\0'; head -c $((40 * 2048)) "$media/vcd3.iso"; } >"$build/corpus/fuzz_disc/vcd-iso-head"
{ printf '\1'; head -c $((40 * 2352)) "$media/vcd3.bin"; } >"$build/corpus/fuzz_disc/vcd-bin-head"
# A small Nero image: the first 40 sectors of the generated one (Mode 2, 2336 bytes each) as
# its one track, and the footer vcdxbuild writes: ETNF, SINF, END! and NERO.
be32() { printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 >> 24 & 255)) $(($1 >> 16 & 255)) \
    $(($1 >> 8 & 255)) $(($1 & 255)))"; }
nrg_data=$((40 * 2336))
{
    printf '\4'
    head -c "$nrg_data" "$media/vcd3.nrg"
    printf 'ETNF'; be32 20; be32 0; be32 "$nrg_data"; be32 3; be32 0; be32 0
    printf 'SINF'; be32 4; be32 1
    printf 'END!'; be32 0
    printf 'NERO'; be32 "$nrg_data"
} >"$build/corpus/fuzz_disc/vcd-nrg-head"
# For the program stream: a Super Video CD track's start and one of its entry points, as
# the sectors' data (2324 bytes each, past the 24 bytes before them in the raw image).
sectors_data() { # IMAGE FIRST COUNT
    perl -e 'binmode STDIN; binmode STDOUT; my ($first, $count) = @ARGV; seek(STDIN, $first * 2352, 0);
        for (1 .. $count) { last unless read(STDIN, $s, 2352) == 2352; print substr($s, 24, 2324) }' \
        "$2" "$3" <"$1"
}
sectors_data "$media/entries-svcd.bin" 450 40 >"$build/corpus/fuzz_stream/svcd-start"
sectors_data "$media/entries-svcd.bin" 481 16 >"$build/corpus/fuzz_stream/svcd-entry"
# For the hive: keys nested deeper than any recursion over them could go (this seed also
# lets the fuzzer make inputs this long).
{ printf 'REGEDIT4\n\n[HKEY_CURRENT_USER'; printf '\\k%.0s' $(seq 40000); printf ']\n"v"="deep"\n'; } \
    >"$build/corpus/fuzz_hive/deep-keys"
# And many of them side by side: values, subkeys and top-level keys a thousand each, some
# names twice in another letter case, where a look-up one entry at a time took quadratic time.
{
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n'
    for i in $(seq 1000); do printf '"Value%d"="%d"\n' "$i" "$i"; done
    for i in $(seq 0 7 1000); do printf '"VALUE%d"=dword:%08x\n' "$i" "$i"; done
    for i in $(seq 1000); do printf '[HKEY_CURRENT_USER\\Software\\Many\\Key%d]\n"v"=hex:%02x\n' "$i" $((i % 256)); done
    for i in $(seq 1000); do printf '[HKEY_CURRENT_USER\\Top%d]\n; a comment\n@="%d"\n' "$i" "$i"; done
} >"$build/corpus/fuzz_hive/many-keys"

failed=0
for t in "${targets[@]}"; do
    log="$build/artifacts/$t.log"
    dict=()
    [ -f "$here/fuzz/$t.dict" ] && dict=(-dict="$here/fuzz/$t.dict")
    if (cd "$build/artifacts" && "$build/$t" "${dict[@]}" -max_total_time="$seconds" -timeout=10 \
            -rss_limit_mb=2048 -seed="$seed" -print_final_stats=1 \
            -artifact_prefix="$build/artifacts/$t-" "$build/corpus/$t") >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "$t: ${runs:-?} inputs in $seconds s, no crash"
    else
        failed=$((failed + 1))
        echo "$t: FAILED; the end of $log:"
        grep -E 'ERROR|SUMMARY|fuzz_[a-z]+:|Test unit written' "$log" | head -n 20
    fi
done
echo "fuzzing: $((${#targets[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
