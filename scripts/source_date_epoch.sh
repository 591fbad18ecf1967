# Sourced by the release scripts (POSIX sh; $root is the tree): every date
# that ends up in a release file is the commit's. A SOURCE_DATE_EPOCH already
# set is kept, so that a copy of the tree without .git can say which; outside
# git, a fixed date, still the same on every build.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || true)
  SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1767225600}
fi
export SOURCE_DATE_EPOCH
