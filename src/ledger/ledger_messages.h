// The ledger's messages on row 24: their texts, emphases and columns, and where the
// one-character answer is taken.
#pragma once

#include <string_view>

#include "common/screen/message.h"

namespace tb::ledger {

namespace ledger_message {
inline constexpr Message kOddTeam{{1, "Team # MUST be Odd ... Re-Enter", Emphasis::kAlert}, {}, 42};
inline constexpr Message kInvalidTeam{{1, "Invalid Team # ... Re-Enter", Emphasis::kAlert}, {}, 30};
inline constexpr Message kInvalidAccount{
    {1, "Invalid Account Number", Emphasis::kAlert}, {24, "... Re-Enter", Emphasis::kBright}, 37};
inline constexpr Message kAccountExists{
    {1, "Account Exists ", Emphasis::kAlert}, {16, "... Use Edit", Emphasis::kBright}, 0};
inline constexpr Message kMustExceedFirst{
    {1, "Account # Must Exceed 1st #", Emphasis::kAlert}, {29, "... Re-Enter", Emphasis::kBright}, 42};
inline constexpr Message kBalanceNotZero{
    {1, "Account Balance IS NOT ZERO ", Emphasis::kAlert}, {29, "... Continue (Y/N)", Emphasis::kBright}, 49};
inline constexpr Message kAccountDeleted{
    {1, "Account Deleted", Emphasis::kAlert}, {17, "... Enter to Continue", Emphasis::kNormal}, 40};
// Another terminal changed or deleted the record while the operator typed over it: nothing
// was written, and the operator types the entry again from what is on file now.
inline constexpr Message kRecordChanged{
    {1, "Record Changed", Emphasis::kAlert}, {16, "... Re-Enter", Emphasis::kBright}, 29};
inline constexpr Message kRecordDeleted{
    {1, "Record Deleted", Emphasis::kAlert}, {16, "... Re-Enter", Emphasis::kBright}, 29};
inline constexpr Message kMore{{1, "More ... Enter", Emphasis::kBright}, {}, 16};
inline constexpr Message kDisplayEnded{{1, "Display Ended ... ", Emphasis::kAlert}, {}, 0};
inline constexpr int kDisplayEndedPauseCol = 19;  // its "Enter to Continue"
inline constexpr Message kCheckForAccuracy{
    {1, "Check For Accuracy ..", Emphasis::kBright}, {22, ". Enter to Continue", Emphasis::kBright}, 42};
// The prompts of the range and first-game questions, answered in fields of their own.
inline constexpr MessagePart kFirstGame{1, "1st Game # ?", Emphasis::kBright};
inline constexpr MessagePart kFirstAccount{1, "1st Acct # ?", Emphasis::kBright};
inline constexpr MessagePart kLastAccount{20, "Last Acct # ?", Emphasis::kBright};
inline constexpr int kFirstNumberCol = 14;
inline constexpr int kLastNumberCol = 35;
}  // namespace ledger_message

// "Display Ended ... " and its "Enter to Continue": the end of a list.
void display_ended(Terminal& terminal);
// "Printing ... Please Wait" in alert at (13,13), while a report is printed.
void show_printing(Terminal& terminal);

}  // namespace tb::ledger
