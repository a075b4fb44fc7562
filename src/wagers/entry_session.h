// What one call of wager entry holds while the operator works: the office's files, the
// schedule date, the sport parameter it edits, the odds loaded at the start, the account
// being served, the entry line (the screen row of the leg being entered) and the entry list
// of the wagers taken for the account during this visit.
#pragma once

#include <string>
#include <vector>

#include "common/program/platform.h"
#include "common/records/cust_record.h"
#include "common/storage/indexed_file.h"
#include "common/storage/odds_table.h"
#include "wagers/wager_writer.h"

namespace tb::wagers {

// One wager taken for the account: where its record is on file. An entry is made when its
// first team is typed and the team still has a free sequence digit, but it names a digit
// only once its record is written there (the free digit is found again in the writing
// unit): a wager refused or abandoned after that keeps `kNotWritten`, and never points at a
// wager written meanwhile at the digit it had found free, by this terminal or another.
inline constexpr int kNotWritten = 0;

struct EntryListItem {
  Sport sport;
  int team_no;
  int seq;  // kNotWritten until the record is on file
};

inline constexpr int kLineBeforeFirstLeg = 6;

// The wager choice typed at row 17; any other digit is asked again.
enum class WagerChoice { kStraight = 1, kTotal = 2, kParlay = 3, kTeaser = 4, kRoundRobin = 5, kRecap = 9 };

// The function keys offered on the prompt line after a stake; any other digit typed keeps
// its value and shows the keys again (on a parlay's last leg it finishes the wager).
enum class FunctionKey : int {
  kNone = 0,
  kChangeLineOrTotal = 5,
  kOverlayOdds = 6,
  kNextEntry = 7,
  kRecapAndExit = 9,
};

struct EntrySession {
  EntrySession(Platform& platform, std::string& sport_param)
      : platform(platform), terminal(platform.terminal), lines(platform.office), accounts(platform.office),
        sport_param(sport_param) {}

  Platform& platform;
  Terminal& terminal;
  LineFile lines;
  CustFile accounts;
  std::string& sport_param;  // the caller's sport code, edited on every entry line
  std::string sched_date;    // YYMMDD
  std::string date_text;     // YY/MM/DD
  OddsTable odds;

  int acct_no = 0;
  Amount choice = 0;  // the wager choice's field as typed
  FunctionKey function_key = FunctionKey::kNone;
  int entry_line = kLineBeforeFirstLeg;
  std::vector<EntryListItem> entry_list;

  bool layoff() const { return is_layoff_account(acct_no); }
  // The writer of this account's wagers: the office's files, clock and clerk, no terminal.
  WagerWriter writer() { return {platform.office, lines, accounts, platform.clock, platform.who, acct_no, sched_date}; }
  Sport sport() const { return Sport::of(sport_param); }
};

}  // namespace tb::wagers
