// The ledger's messages on row 24: their texts, emphases and columns, and where the
// one-character answer is taken. Every message clears row 24 first; an answered message
// clears it again once the operator has answered.
#pragma once

#include <string_view>

#include "common/terminal.h"

namespace tb {

struct MessagePart {
  int col;
  std::string_view text;
  Emphasis emphasis;
};

struct LedgerMessage {
  MessagePart first;
  MessagePart second;  // empty text: a message of one part
  int answer_col;      // 0: the message takes no answer
};

namespace ledger_message {
inline constexpr LedgerMessage kOddTeam{{1, "Team # MUST be Odd ... Re-Enter", Emphasis::kAlert}, {}, 42};
inline constexpr LedgerMessage kInvalidTeam{{1, "Invalid Team # ... Re-Enter", Emphasis::kAlert}, {}, 30};
inline constexpr LedgerMessage kInvalidAccount{
    {1, "Invalid Account Number", Emphasis::kAlert}, {24, "... Re-Enter", Emphasis::kBright}, 37};
inline constexpr LedgerMessage kAccountExists{
    {1, "Account Exists ", Emphasis::kAlert}, {16, "... Use Edit", Emphasis::kBright}, 0};
inline constexpr LedgerMessage kMustExceedFirst{
    {1, "Account # Must Exceed 1st #", Emphasis::kAlert}, {29, "... Re-Enter", Emphasis::kBright}, 42};
inline constexpr LedgerMessage kBalanceNotZero{
    {1, "Account Balance IS NOT ZERO ", Emphasis::kAlert}, {29, "... Continue (Y/N)", Emphasis::kBright}, 49};
inline constexpr LedgerMessage kAccountDeleted{
    {1, "Account Deleted", Emphasis::kAlert}, {17, "... Enter to Continue", Emphasis::kNormal}, 40};
inline constexpr LedgerMessage kMore{{1, "More ... Enter", Emphasis::kBright}, {}, 16};
inline constexpr LedgerMessage kDisplayEnded{{1, "Display Ended ... ", Emphasis::kAlert}, {}, 0};
inline constexpr int kDisplayEndedPauseCol = 19;  // its "Enter to Continue"
inline constexpr LedgerMessage kCheckForAccuracy{
    {1, "Check For Accuracy ..", Emphasis::kBright}, {22, ". Enter to Continue", Emphasis::kBright}, 42};
// The prompts of the range and first-game questions, answered in fields of their own.
inline constexpr MessagePart kFirstGame{1, "1st Game # ?", Emphasis::kBright};
inline constexpr MessagePart kFirstAccount{1, "1st Acct # ?", Emphasis::kBright};
inline constexpr MessagePart kLastAccount{20, "Last Acct # ?", Emphasis::kBright};
inline constexpr int kFirstNumberCol = 14;
inline constexpr int kLastNumberCol = 35;
}  // namespace ledger_message

// Row 24 cleared, the message written; nothing is waited for.
void show(Terminal& terminal, const LedgerMessage& message);
// The message, then one character at its answer column (ignored); row 24 cleared after.
void show_and_wait(Terminal& terminal, const LedgerMessage& message);
// "Display Ended ... " and its "Enter to Continue": the end of a list.
void display_ended(Terminal& terminal);
// One prompt part written on row 24 beside what stands there.
void prompt(Terminal& terminal, const MessagePart& part);

// "Printing ... Please Wait" in alert at (13,13), while a report is printed.
void show_printing(Terminal& terminal);

}  // namespace tb
