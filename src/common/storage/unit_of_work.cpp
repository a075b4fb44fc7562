#include "common/storage/unit_of_work.h"

namespace tb {

UnitOfWork::~UnitOfWork() {
  if (!open_) return;
  try {
    engine_.roll_back_unit();
  } catch (...) {
    // The connection is closing anyway; the engine discards an uncommitted unit then.
  }
}

void UnitOfWork::commit() {
  engine_.commit_unit();
  open_ = false;
}

}  // namespace tb
