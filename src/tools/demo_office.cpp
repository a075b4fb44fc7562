// The demo office: today's games in the NBA, NFL, baseball and hockey with their posted
// lines, a handful of accounts (0101 the layoff account), the pitcher rosters of the
// baseball teams and a day of wagers taken at the counter. The schedule goes through the same loader as `tallybook schedule`.
#include "tools/demo_office.h"

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/records/cust_record.h"
#include "common/records/small_records.h"
#include "common/storage/indexed_file.h"
#include "common/storage/unit_of_work.h"
#include "tools/demo_wagers.h"
#include "tools/office_tools.h"

namespace tb {
namespace {

// DATE stands for the clock's date.
constexpr const char* kDemoSchedule = R"(sport,date,team,name,line,total,money_line,run_line,total_price,price_side,pitcher
1,DATE,501,LAKERS,-4.5,221.5,,,,,
1,DATE,502,CELTICS,+4.5,221.5,,,,,
1,DATE,503,KNICKS,+2,208,,,,,
1,DATE,504,BULLS,-2,208,,,,,
3,DATE,101,JETS,+3,44.5,,,,,
3,DATE,102,PATRIOTS,-3,44.5,,,,,
3,DATE,103,BEARS,-7,41,,,,,
3,DATE,104,PACKERS,+7,41,,,,,
3,DATE,105,GIANTS,+1,40,,,,,
3,DATE,106,EAGLES,-1,40,,,,,
6,DATE,901,METS,,8.5,+120,,-110,1,3
6,DATE,902,CUBS,,8.5,-140,,-110,1,18
6,DATE,903,YANKEES,,9,-150,,-120,1,183
6,DATE,904,RED SOX,,9,+130,,+100,2,198
6,DATE,905,DODGERS,,7.5,0,-1.5,+105,2,33
6,DATE,906,GIANTS,,7.5,0,+1.5,-125,1,48
7,DATE,301,RANGERS,-1.5,5.5,,,,,
7,DATE,302,BRUINS,+1,5.5,,,,,
)";

struct DemoAccount {
  int acct_no;
  const char* name;
  Amount balance, ytd;
};
constexpr DemoAccount kAccounts[] = {
    {101, "LAYOFF", 0, 0},         // the layoff account: straight stakes come off the line action
    {1001, "SMITH", 250, 40},      {1002, "JONES", -120, -3}, {1003, "GARCIA", 0, 0},
    {1004, "MILLER", 1500, 210},   {1005, "DAVIS", 75, 0},
};

struct DemoRoster {
  int roster;
  const char* team;
  std::vector<const char*> names;  // the first pitchers of the block; the rest stay blank
};
const DemoRoster kRosters[] = {
    {1, "METS", {"ADAMS", "BAKER", "CLARK", "DUNN", "ELLIS"}},
    {2, "CUBS", {"FOSTER", "GRANT", "HAYES", "IRWIN", "JONES"}},
    {3, "DODGERS", {"KELLY", "LOPEZ", "MORAN", "NOLAN", "ORTIZ"}},
    {4, "GIANTS", {"PRICE", "QUINN", "REYES", "STONE", "TATE"}},
    {13, "YANKEES", {"UPTON", "VANCE", "WELLS", "YOUNG", "ZIMMER"}},
    {14, "RED SOX", {"ABBOTT", "BELL", "COLE", "DRAKE", "EATON"}},
};

void add_accounts(Office& office, const Clock& clock) {
  CustFile file(office);
  for (const auto& account : kAccounts)
    file.write(new_master(account.acct_no, account.name, account.balance, account.ytd, clock.yymmdd())).not_tested();
}

void add_rosters(Office& office) {
  PitcherFile file(office);
  for (const auto& roster : kRosters) {
    for (int i = 0; i < pitcher::kPerRoster; ++i) {
      PitcherRecord record;
      record.set(pitcher::pitcher_no, pitcher::first_pitcher_of(roster.roster) + i);
      record.set(pitcher::roster_no, roster.roster);
      record.set(pitcher::pitcher_name, std::size_t(i) < roster.names.size() ? roster.names[i] : "");
      record.set(pitcher::team_name, roster.team);
      file.write(record).not_tested();
    }
  }
}

}  // namespace

DemoOffice add_demo_office(Office& office, const Clock& clock) {
  UnitOfWork unit(office);
  // The rosters first: the schedule's listed pitchers are looked up in them.
  add_rosters(office);
  std::istringstream schedule(std::regex_replace(kDemoSchedule, std::regex("DATE"), clock.yymmdd()));
  DemoOffice demo{load_schedule(office, schedule), int(std::size(kAccounts)),
                  int(std::size(kRosters)) * pitcher::kPerRoster};
  add_accounts(office, clock);
  take_demo_wagers(office, clock);
  unit.commit();
  return demo;
}

}  // namespace tb
