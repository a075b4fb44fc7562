#include "common/unit_of_work.h"

namespace tb {

UnitOfWork::UnitOfWork(Office& office) : office_(office) { office_.exec("SAVEPOINT unit_of_work"); }

UnitOfWork::~UnitOfWork() {
  if (!open_) return;
  try {
    office_.exec("ROLLBACK TO unit_of_work");
    office_.exec("RELEASE unit_of_work");
    office_.bump_all_generations();
  } catch (...) {
    // The connection is closing anyway; SQLite discards an uncommitted transaction then.
  }
}

void UnitOfWork::commit() {
  office_.exec("RELEASE unit_of_work");
  open_ = false;
}

}  // namespace tb
