#include "tools/demo_wagers.h"

#include <sstream>
#include <string>
#include <vector>

#include "common/screen/scripted_terminal.h"
#include "tools/who_works_here.h"
#include "wagers/wagers.h"

namespace tb {
namespace {

// What the operator types, one field a line. The games wagered on are those a newcomer
// scores last (the first NBA and NFL games are left free for trying score entry first).
const std::vector<std::string> kDemoDay = {
    "Y",  // the clock's date
    // SMITH: a round robin of KNICKS, BEARS and GIANTS, 10 a parlay, including all three.
    "1001", "5", "3", "1", "503", "0", "10", "3", "103", "0", "3", "105", "0", "Y", "1", "9", "", "",
    // JONES: a 2-team parlay of 50, KNICKS and over 41 in BEARS-PACKERS.
    "1002", "3", "2", "1", "503", "50", "0", "7", "3", "104", "1", "7", "9", "",
    // GARCIA: BEARS -7 to win 100, under 208 in KNICKS-BULLS to win 55.
    "1003", "1", "3", "103", "100", "7", "2", "1", "504", "55", "2", "7", "9", "",
    // MILLER: a 6.5-point teaser of 60, PACKERS and EAGLES.
    "1004", "4", "2", "3", "2", "104", "60", "7", "3", "106", "7", "9", "",
    // DAVIS: CUBS -140 on both listed pitchers, 140; over 9 in YANKEES-RED SOX, action, 50;
    // a baseball parlay of 20, METS on action and DODGERS' run line on the home pitcher.
    "1005", "1", "6", "902", "1", "140", "7", "2", "6", "903", "0", "50", "1", "7",
    "3", "2", "6", "901", "0", "20", "7", "6", "905", "2", "7", "9", "",
    // The layoff account lays off 200 on RANGERS -1.5, after the caution.
    "0101", "1", "7", "301", "", "200", "7", "9", "",
    "9999",
};

}  // namespace

void take_demo_wagers(Office& office, const Clock& clock) {
  std::stringstream script;
  for (const std::string& line : kDemoDay) script << line << '\n';
  ScriptedTerminal terminal(script);
  Printer printer("print", clock);  // wager entry prints nothing
  const Who who = who_works_here();
  Platform platform{office, terminal, printer, clock, who};
  CallParameters params{"  ", clock.yymmdd(), "1", ""};
  wagers::take_wagers(platform, params);
}

}  // namespace tb
