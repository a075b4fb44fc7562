#!/bin/sh
# No source above the common layer (a program, the menu, the tools) may see the storage
# engine: preprocessed with its includes, it declares no sqlite3_ function.
# Usage: storage_engine_below_programs.sh COMPILER SOURCE_DIR [INCLUDE_DIR...]
compiler=$1 source_dir=$2
shift 2
includes="-I$source_dir/src"
for dir in "$@"; do includes="$includes -I$dir"; done
status=0
for file in $(find "$source_dir/src" -name '*.cpp' ! -path "$source_dir/src/common/*"); do
  if "$compiler" -std=c++20 -E $includes "$file" | grep -q 'sqlite3_[a-z_0-9]*[[:space:]]*('; then
    echo "sees the storage engine: ${file#$source_dir/}"
    status=1
  fi
done
exit $status
