// What a terminal may have open on one schedule date: the work a date claim is for.
#pragma once

namespace tb {

enum class DateWork { kScoreEntry, kWagerEntry, kSettlement };

}  // namespace tb
