/*
 * Runs the work inside one unit and commits only when it returns true.
 */
#include "wagers/office_unit.h"

#include "common/storage/unit_of_work.h"

namespace tb::wagers {

bool run_unit(Office& office, const std::function<bool()>& work) {
  UnitOfWork unit(office);
  bool keep = work();
  if (keep) unit.commit();
  return keep;
}

}  // namespace tb::wagers
