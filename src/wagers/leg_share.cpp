/*
 * Integer division drops the remainder; zero teams give zero instead of dividing.
 */
#include "wagers/leg_share.h"

namespace tb::wagers {

Amount leg_share(Amount stake, int team_count) { return team_count == 0 ? 0 : stake / team_count; }

}  // namespace tb::wagers
