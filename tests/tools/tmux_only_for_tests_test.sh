#!/bin/sh
# A machine without tmux configures the build (the program alone needs none); building the
# tests there stops at once, saying what to install.
# Arguments: cmake, the source folder, the C++ compiler, make.
set -u
cmake=$1 source=$2 cxx=$3 make=$4
tree=$(mktemp -d) || exit 1
trap 'rm -rf "$tree"' EXIT
# The folders every program is found in are hidden from the configuration: tmux is not found.
if ! "$cmake" -S "$source" -B "$tree" -DCMAKE_IGNORE_PATH="/usr/bin;/bin;/usr/local/bin" \
     -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_MAKE_PROGRAM="$make" >"$tree/configure.log" 2>&1; then
  echo "FAIL: the build does not configure without tmux"; cat "$tree/configure.log"; exit 1
fi
said=$("$cmake" --build "$tree" --target tallybook_tests_need_tmux 2>&1) && {
  echo "FAIL: the tests' build goes on without tmux"; exit 1; }
case "$said" in
  *"the tests need tmux: apt-get install tmux"*) echo "ok" ;;
  *) echo "FAIL: the tests' build stops without saying why:"; echo "$said"; exit 1 ;;
esac
