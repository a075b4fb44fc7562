#include "common/storage/unit_of_work.h"

#include "common/storage/storage.h"

namespace tb {

// The outermost unit is a transaction holding the write lock from its start (see
// Storage::begin_unit); a savepoint would make SQLite keep a copy of every page it
// changes, for a partial rollback no outermost unit ever needs.
UnitOfWork::UnitOfWork(Office& office)
    : storage_(office.storage()), outermost_(sqlite3_get_autocommit(storage_.db()) != 0) {
  storage_.flush_all_held();  // what the enclosing unit holds is its own, not this one's
  if (outermost_) storage_.begin_unit();
  else storage_.exec("SAVEPOINT unit_of_work");
}

UnitOfWork::~UnitOfWork() {
  if (!open_) return;
  try {
    storage_.drop_all_held();
    if (outermost_) {
      storage_.exec("ROLLBACK");
      storage_.end_reads();
    } else {
      storage_.exec("ROLLBACK TO unit_of_work");
      storage_.exec("RELEASE unit_of_work");
    }
    storage_.bump_all_generations();
  } catch (...) {
    // The connection is closing anyway; SQLite discards an uncommitted transaction then.
  }
}

void UnitOfWork::commit() {
  storage_.flush_all_held();
  storage_.exec(outermost_ ? "COMMIT" : "RELEASE unit_of_work");
  open_ = false;
  if (outermost_) storage_.end_reads();
}

}  // namespace tb
