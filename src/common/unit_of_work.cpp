#include "common/unit_of_work.h"

namespace tb {

// The outermost unit is a plain transaction: a savepoint would make SQLite keep a copy of
// every page it changes, for a partial rollback no outermost unit ever needs.
UnitOfWork::UnitOfWork(Office& office) : office_(office), outermost_(sqlite3_get_autocommit(office.db()) != 0) {
  office_.exec(outermost_ ? "BEGIN" : "SAVEPOINT unit_of_work");
}

UnitOfWork::~UnitOfWork() {
  if (!open_) return;
  try {
    if (outermost_) {
      office_.exec("ROLLBACK");
    } else {
      office_.exec("ROLLBACK TO unit_of_work");
      office_.exec("RELEASE unit_of_work");
    }
    office_.bump_all_generations();
  } catch (...) {
    // The connection is closing anyway; SQLite discards an uncommitted transaction then.
  }
}

void UnitOfWork::commit() {
  office_.exec(outermost_ ? "COMMIT" : "RELEASE unit_of_work");
  open_ = false;
}

}  // namespace tb
