#!/bin/sh
# The floor check of the build, over small trees made to break it: each case writes one
# source with one include and expects the check to refuse it (or, for the includes that
# stay on their floor, to pass it).
# Usage: floors_test.sh CMAKE FLOORS_SCRIPT
cmake=$1 script=$2
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
status=0

# case SOURCE INCLUDE EXPECTED (pass or fail) WHY
check() {
  tree="$work/tree"
  rm -rf "$tree"
  mkdir -p "$tree/src/$(dirname "$1")"
  printf '#include "%s"\n' "$2" > "$tree/src/$1"
  if "$cmake" -DSOURCE_DIR="$tree" -P "$script" > "$work/said" 2>&1; then got=pass; else got=fail; fi
  if [ "$got" != "$3" ]; then
    echo "$1 including $2: expected $3, got $got ($4)"
    cat "$work/said"
    status=1
  elif [ "$got" = fail ] && ! grep -q "src/$1 " "$work/said"; then
    echo "$1 including $2: refused without naming the source"
    cat "$work/said"
    status=1
  fi
}

check settle/run.cpp wagers/recap.h fail "a program into another"
check wagers/entry.cpp ledger/ledger.h fail "a program into another"
check common/records/clock.cpp wagers/wagers.h fail "the common layer into a program"
check common/records/sport.h common/storage/office.h fail "the records onto the storage"
check common/storage/office.cpp common/screen/terminal.h fail "the storage onto the screen"
check common/screen/terminal.cpp common/printer/printer.h fail "the screen onto the printer"
check common/printer/printer.cpp common/program/platform.h fail "the printer onto the call"
check menu/office_menu.cpp settle/settle.h fail "the menu into a program"
check settle/run.cpp tools/programs.h fail "a program onto the tools"
check common/clock.cpp common/records/sport.h fail "a source of the common layer outside its floors"
check settle/run.cpp common/storage/office.h pass "a program on the common layer"
check common/printer/page_control.cpp common/screen/terminal.h pass "a floor on one below it"
check tools/programs.cpp setup/setup.h pass "the tools on the programs"
check settle/run.cpp settle/grading.h pass "a program's own folder"
exit $status
