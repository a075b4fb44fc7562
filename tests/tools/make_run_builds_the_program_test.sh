#!/bin/sh
# The first `make run` on a fresh clone builds the program it runs and nothing else: the
# tests take most of a first build. `make test`, which CI runs, still builds both trees
# whole. Read from make's dry run, which runs none of the commands it prints.
#   sh make_run_builds_the_program_test.sh SOURCE_DIR
set -eu
cd "$1"
run=$(make -n run BUILD=/nonexistent/build)
builds=$(printf '%s\n' "$run" | grep 'cmake --build' || true)
[ "$(printf '%s\n' "$builds" | wc -l)" = 1 ] || { echo "make run builds more than once:"; echo "$builds"; exit 1; }
case "$builds" in
  *"--target tallybook") ;;
  *) echo "make run builds more than the program: $builds"; exit 1 ;;
esac
test_builds=$(make -n test BUILD=/nonexistent/build SAN_BUILD=/nonexistent/asan | grep 'cmake --build')
[ "$(printf '%s\n' "$test_builds" | grep -c -- '--target')" = 0 ] || { echo "make test builds a part only:"; echo "$test_builds"; exit 1; }
[ "$(printf '%s\n' "$test_builds" | wc -l)" = 2 ] || { echo "make test builds other than both trees:"; echo "$test_builds"; exit 1; }
echo "make run builds the program alone; make test both trees whole"
