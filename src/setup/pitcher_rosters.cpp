#include "setup/pitcher_rosters.h"

namespace tb::setup {

void pitcher_rosters(SetupCall&) {}

}  // namespace tb::setup
