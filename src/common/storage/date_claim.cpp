#include "common/storage/date_claim.h"

namespace tb {

DateClaim::DateClaim(Office& office, DateWork work, std::string_view date) {
  ClaimAnswer answer = office.engine().claim_date(work, date);
  held_ = std::move(answer.held);
  in_the_way_ = answer.in_the_way;
}

DateClaim::DateClaim(DateClaim&& other) noexcept = default;

DateClaim::~DateClaim() = default;

}  // namespace tb
