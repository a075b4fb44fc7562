// The lines that one wager prints on the action report: its detail line (account and name
// on the first line of the account only), then one line per further leg of a parlay or
// teaser (a baseball parlay: one line per leg, the first with the type and amounts). A
// layoff account's won/lost is the office's side of it: printed and counted reversed.
#pragma once

#include <string_view>
#include <vector>

#include "common/printer/print_line.h"
#include "common/records/cust_record.h"

namespace tb::setup {

struct WagerLines {
  std::vector<PrintLine> lines;
  Amount wagered = 0;   // what the wager adds to the totals
  Amount won_lost = 0;  // reversed for a layoff account
};

WagerLines action_lines(const CustRecord& wager, std::string_view acct_name, bool first_line_of_account);

// The line of an account's or the report's totals ("TOTALS", "G.TOTAL").
PrintLine action_totals_line(std::string_view caption, Amount wagered, Amount won_lost);

}  // namespace tb::setup
