// What one call of wager entry holds while the operator works, in two parts: the office
// side (the office's files, the clock, the schedule date, the odds loaded at the start and
// the account being served), which is all that the writer and the rules of a wager need,
// and the dialog (the terminal with the caller's form, the sport parameter it edits, the
// wager choice and function key as typed, the entry line and the entry list of the wagers
// taken for the account during this visit).
#pragma once

#include <string>
#include <vector>

#include "common/program/platform.h"
#include "common/records/cust_record.h"
#include "common/records/wager_value.h"
#include "common/storage/indexed_file.h"
#include "common/storage/odds_table.h"
#include "wagers/wager_writer.h"

namespace tb::wagers {

// The office side: no terminal.
struct EntryFiles {
  EntryFiles(Office& office, const Clock& clock, const Who& who)
      : office(office), clock(clock), who(who), lines(office), accounts(office) {}

  Office& office;
  const Clock& clock;
  const Who& who;  // the clerk the journal names
  LineFile lines;
  CustFile accounts;
  std::string sched_date;  // YYMMDD
  OddsTable odds;
  int acct_no = 0;

  bool layoff() const { return is_layoff_account(acct_no); }
  // A wager of the account served, on the schedule date, with no team yet.
  WagerValue new_wager(WagerKind kind) const {
    WagerValue wager;
    wager.kind = kind;
    wager.acct_no = acct_no;
    wager.sched_date = sched_date;
    return wager;
  }
  WagerWriter writer() { return {office, lines, accounts, clock, who}; }
};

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

// The wager choice typed at row 17; any other digit is asked again. 8 shows the day's board
// where the caller offers one (the office menu), and is asked again like any other digit
// when wager entry is called directly.
enum class WagerChoice {
  kStraight = 1,
  kTotal = 2,
  kParlay = 3,
  kTeaser = 4,
  kRoundRobin = 5,
  kBoard = 8,
  kRecap = 9
};

// The function keys offered on the prompt line after a stake; any other digit typed keeps
// its value and shows the keys again (on a parlay's last leg it finishes the wager).
enum class FunctionKey : int {
  kNone = 0,
  kChangeLineOrTotal = 5,
  kOverlayOdds = 6,
  kNextEntry = 7,
  kRecapAndExit = 9,
};

// The dialog: what the operator sees and types, no file.
struct EntryDialog {
  EntryDialog(Terminal& terminal, const CallerForm* form, const BoardHook& board, std::string& sport_param)
      : terminal(terminal), form(form), board(board), sport_param(sport_param) {}

  Terminal& terminal;
  const CallerForm* form;    // the caller's, none when called directly
  const BoardHook& board;    // the caller's day's board, empty when called directly
  std::string& sport_param;  // the caller's sport code, edited on every entry line
  std::string date_text;     // YY/MM/DD
  Amount choice = 0;         // the wager choice's field as typed
  FunctionKey function_key = FunctionKey::kNone;
  int entry_line = kLineBeforeFirstLeg;
  std::vector<EntryListItem> entry_list;

  Sport sport() const { return Sport::of(sport_param); }
};

struct EntrySession {
  EntrySession(Platform& platform, std::string& sport_param)
      : files(platform.office, platform.clock, platform.who),
        dialog(platform.terminal, platform.form, platform.board, sport_param) {}

  EntryFiles files;
  EntryDialog dialog;
};

}  // namespace tb::wagers
