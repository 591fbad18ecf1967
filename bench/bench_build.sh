# Sourced by the bench scripts.
# tolvaro_bench_build BUILD [CMAKE OPTIONS...]:
# configures and builds BUILD as the release is built (size-optimised and
# stripped, as the yardsticks are), tests' rig included, so that the figures
# speak of the program users run, not of the tests' build with its debug data.
tolvaro_bench_build() {
  tolvaro_bench_dir=$1
  shift
  cmake -S "$root" -B "$tolvaro_bench_dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel "$@" >/dev/null
  cmake --build "$tolvaro_bench_dir" -j "$(nproc)" >/dev/null
}

# tolvaro_bench_machine: the line that says what the figures were taken on.
tolvaro_bench_machine() {
  echo "== machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min); $(wine --version 2>/dev/null)"
}
