/*
 * Decides by text comparison of YYMMDD dates alone.
 */
#include "review/purge_rule.h"

namespace tb::review {
namespace {

constexpr std::string_view kMasterDate = "000000";

}  // namespace

bool is_purged(const CustRecord& record, std::string_view working_date) {
  const std::string_view date = record.get(cust::wager_date);
  // "000000" sorts before any real date, so without the first test the masters would be purged
  // too.
  return date != kMasterDate && date <= working_date;
}

bool is_later_than_today(std::string_view working_date, std::string_view today) { return working_date > today; }

}  // namespace tb::review
