#include "common/unit_of_work.h"

#include "common/storage.h"

namespace tb {

// The outermost unit is a plain transaction: a savepoint would make SQLite keep a copy of
// every page it changes, for a partial rollback no outermost unit ever needs. It takes the
// office's write lock when it begins, so that what it reads is what is on file until it
// commits: a second terminal's unit waits for it (the office's busy wait), and a wait that
// runs out is a StorageBusy before anything was read or written.
UnitOfWork::UnitOfWork(Office& office)
    : storage_(office.storage()), outermost_(sqlite3_get_autocommit(storage_.db()) != 0) {
  storage_.exec(outermost_ ? "BEGIN IMMEDIATE" : "SAVEPOINT unit_of_work");
}

UnitOfWork::~UnitOfWork() {
  if (!open_) return;
  try {
    if (outermost_) {
      storage_.exec("ROLLBACK");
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
  storage_.exec(outermost_ ? "COMMIT" : "RELEASE unit_of_work");
  open_ = false;
}

}  // namespace tb
