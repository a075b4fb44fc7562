#!/bin/sh
# No source above the storage engine may see it: neither the office, its files and its unit of
# work, nor any floor above the storage (the screen, the printer, the call, a program, the
# menu, the tools). Preprocessed with its includes, such a source declares no sqlite3_
# function. Only the engine's own folder and the one place that chooses an office's engine
# (office_engines.cpp) include it.
# Usage: storage_engine_below_programs.sh COMPILER SOURCE_DIR [INCLUDE_DIR...]
compiler=$1 source_dir=$2
shift 2
includes="-I$source_dir/src"
for dir in "$@"; do includes="$includes -I$dir"; done
status=0
engine="$source_dir/src/common/storage/sqlite"
for file in $(find "$source_dir/src" -name '*.cpp' ! -path "$engine/*" ! -name office_engines.cpp); do
  if "$compiler" -std=c++20 -E $includes "$file" | grep -q 'sqlite3_[a-z_0-9]*[[:space:]]*('; then
    echo "sees the storage engine: ${file#$source_dir/}"
    status=1
  fi
done
exit $status
