// What a terminal has open on one schedule date, so that two terminals never work across
// each other on it: score entry and wager entry of a date may be open at any number of
// terminals at once, settling the date at one terminal alone and only while no entry of
// it is open (a run must not grade a game whose first score is typed and whose second is
// not yet, nor miss a wager being taken).
//
// The office's engine holds the claim while the DateClaim lives, and lets it go when the
// program ends in any way, a kill included: there is no flag in a file for anyone to clear.
#pragma once

#include <string_view>

#include "common/storage/office.h"

namespace tb {

class DateClaim {
 public:
  // Tries to claim `date` (six characters, as the programs hold it) for `work`, at once.
  DateClaim(Office& office, DateWork work, std::string_view date);
  DateClaim(DateClaim&& other) noexcept;
  DateClaim& operator=(DateClaim&&) = delete;
  ~DateClaim();

  bool held() const { return answer_.hold != nullptr; }
  // When not held: what another terminal has open on the date.
  DateWork in_the_way() const { return answer_.in_the_way; }

 private:
  DateClaimAnswer answer_;
};

}  // namespace tb
