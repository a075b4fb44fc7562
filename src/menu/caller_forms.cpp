#include "menu/caller_forms.h"

namespace tb {
namespace {

// Rows 3, 6, 17 (left of the choice at column 71) and 21: wager entry writes none of these
// places; its entry lines are rows 7 to 14 and its account line row 22. From the menu, 8 at
// the choice shows the day's board (the menu hands wager entry the board with its call).
constexpr FormText kWagerEntryTexts[] = {
    {3, 56, "Schedule Date", Emphasis::kBright},
    {6, 2, "SP"}, {6, 9, "TM#"}, {6, 16, "TEAM NAME"}, {6, 28, "TYP"}, {6, 34, "AMOUNT"},
    {6, 42, "#"}, {6, 44, "PT"}, {6, 48, "OU"}, {6, 54, "LINE"}, {6, 62, "TOTAL"}, {6, 69, "TIME"},
    {17, 3, "1=Straight 2=Total 3=Parlay 4=Teaser 5=Round Robin 8=Board 9=Recap", Emphasis::kBright},
    {21, 13, "ACCT"}, {21, 22, "NAME"}, {21, 34, "YTD"}, {21, 43, "BALANCE"}, {21, 57, "LAST ACT."},
};
constexpr CallerForm kWagerEntry{kWagerEntryTexts};

// The prompts to the left of each answer of the settlement run (answers at column 41 of
// rows 8 and 10, 46 of rows 13 and 15, 33 of row 17); the run writes right of them, and
// nothing on row 9, where the Debit/Credit answer is explained: the sign in which the
// run's results go into the per-sport won/lost totals that the profit and loss shows.
constexpr FormText kSettlementTexts[] = {
    {3, 48, "Run Date", Emphasis::kBright},
    {8, 10, "Results Entered As (D/C)", Emphasis::kBright},
    {9, 10, "D=Bettors' Wins Count Plus In Profit/Loss  C=Office's Wins Count Plus"},
    {10, 10, "Run Date  YY MM DD", Emphasis::kBright},
    {13, 10, "Load The Scores ?  (Y)", Emphasis::kBright},
    {15, 10, "Games Scored, Go On ?  (Y)", Emphasis::kBright},
    {17, 10, "P=Process C=Cancel", Emphasis::kBright},
};
constexpr CallerForm kSettlement{kSettlementTexts};

// Row 6, over account activity's wager lines (rows 7 to 17): the function never writes
// it, and clears only the rows below it, so the headings stand for every account.
constexpr FormText kAccountActivityTexts[] = {
    {6, 2, "SP"},   {6, 9, "TM#"},     {6, 16, "TEAM NAME"}, {6, 28, "TYP"},    {6, 34, "AMOUNT"},
    {6, 43, "#"},   {6, 47, "PT/OU"},  {6, 55, "LINE"},      {6, 65, "RESULT"}, {6, 73, "TIME"},
};
constexpr CallerForm kAccountActivity{kAccountActivityTexts};

// Right of the question that starts a printed report of setup, which says above it what
// it prints.
constexpr FormText kReportTexts[] = {{24, 25, "Y Prints, Any Other Key Leaves"}};
constexpr CallerForm kReport{kReportTexts};

}  // namespace

const CallerForm* caller_form_for(std::string_view program, std::string_view function) {
  if (program == "wagers" && function == "01") return &kWagerEntry;
  if (program == "settle" && function == "S") return &kSettlement;
  if (program == "review" && function == "12") return &kAccountActivity;
  if (program == "setup" && (function == "15B" || function == "15C")) return &kReport;
  return nullptr;
}

}  // namespace tb
