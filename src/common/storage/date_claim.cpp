/*
 * Makes one claim attempt on construction and keeps the engine's answer for the object's life.
 */
#include "common/storage/date_claim.h"

namespace tb {

DateClaim::DateClaim(Office& office, DateWork work, std::string_view date)
    : answer_(office.engine().claim_date(work, date)) {}

DateClaim::DateClaim(DateClaim&& other) noexcept = default;

DateClaim::~DateClaim() = default;

}  // namespace tb
