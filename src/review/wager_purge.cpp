#include "review/wager_purge.h"

#include "common/storage/unit_of_work.h"
#include "review/purge_rule.h"

namespace tb::review {

Amount purge_wagers(Office& office, CustFile& cust_file, std::string_view working_date) {
  UnitOfWork unit(office);
  Amount deleted = 0;
  if (cust_file.start(cust::kAnchorKey, IndexedFile::StartMode::kNotLessThan).is_ok()) {
    CustRecord record;
    while (cust_file.read_next(record).is_ok()) {
      if (!is_purged(record, working_date)) continue;
      if (cust_file.erase(record.get(cust::cust_key)).is_ok()) ++deleted;
    }
  }
  unit.commit();
  return deleted;
}

}  // namespace tb::review
