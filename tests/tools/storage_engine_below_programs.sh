#!/bin/sh
# No source above the storage engines may see them: neither the office, its files and its unit
# of work, nor any floor above the storage (the screen, the printer, the call, a program, the
# menu, the tools). Preprocessed with its includes, such a source declares no sqlite3_
# function and no function of libpq (PQ...). Only the engines' own folders and the one place
# that chooses an office's engine (office_engines.cpp) include them.
# Usage: storage_engine_below_programs.sh COMPILER SOURCE_DIR [INCLUDE_DIR...]
compiler=$1 source_dir=$2
shift 2
includes="-I$source_dir/src"
for dir in "$@"; do includes="$includes -I$dir"; done
status=0
storage="$source_dir/src/common/storage"
for file in $(find "$source_dir/src" -name '*.cpp' ! -path "$storage/sqlite/*" ! -path "$storage/postgresql/*" \
              ! -name office_engines.cpp); do
  if "$compiler" -std=c++20 -E $includes "$file" | grep -Eq '(sqlite3_[a-z_0-9]*|PQ[a-z][A-Za-z]*)[[:space:]]*\('; then
    echo "sees the storage engine: ${file#$source_dir/}"
    status=1
  fi
done
exit $status
