#include "review/wager_purge.h"

#include <set>

#include "common/storage/unit_of_work.h"
#include "review/purge_rule.h"

namespace tb::review {

PurgePreview purge_preview(CustFile& cust_file, std::string_view working_date) {
  PurgePreview preview;
  std::set<std::string, std::less<>> dates;
  if (cust_file.start(cust::kAnchorKey, IndexedFile::StartMode::kNotLessThan).is_ok()) {
    CustRecord record;
    while (cust_file.read_next(record).is_ok()) {
      if (!is_purged(record, working_date)) continue;
      ++preview.wagers;
      dates.emplace(record.get(cust::wager_date));
    }
  }
  preview.dates = int(dates.size());
  if (!dates.empty()) {
    preview.first_date = *dates.begin();
    preview.last_date = *dates.rbegin();
  }
  return preview;
}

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
