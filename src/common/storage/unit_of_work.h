// The boundary of one unit of work: one score typed, one account changed, one wager with
// its counters, one settlement run, one purge. Everything written inside it reaches the
// files together at commit(), or not at all: leaving the scope without commit() (an
// error, the end of a script, a kill) leaves the files as they were before it began.
// Units nest; only the outermost commit makes the work durable.
#pragma once

#include "common/storage/office.h"

namespace tb {

class UnitOfWork {
 public:
  explicit UnitOfWork(Office& office) : engine_(office.engine()) { engine_.begin_unit(); }
  UnitOfWork(const UnitOfWork&) = delete;
  UnitOfWork& operator=(const UnitOfWork&) = delete;
  ~UnitOfWork();
  void commit();

 private:
  StorageEngine& engine_;
  bool open_ = true;
};

}  // namespace tb
