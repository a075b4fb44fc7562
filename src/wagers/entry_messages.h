// The texts of wager entry on its message line (row 19) and prompt line (row 18), with
// their columns and emphases, and where each takes its key.
#pragma once

#include "wagers/entry_screen.h"

namespace tb::wagers {

inline constexpr Emphasis kBright = Emphasis::kBright;
inline constexpr Emphasis kNormal = Emphasis::kNormal;
inline constexpr Emphasis kAlert = Emphasis::kAlert;

namespace message {
inline constexpr EntryMessage kNoSuchAccount{{{{13, "No Such Account", kBright}}}};
inline constexpr EntryMessage kBarred{{{{13, "Barred (Par/Tea)", kNormal}}}, 30};
inline constexpr EntryMessage kEntryMustBe26{{{{13, "Entry Must be 2-6", kBright}}}};
inline constexpr EntryMessage kEntryMustBe25{{{{13, "Entry Must be 2-5", kBright}}}};
inline constexpr EntryMessage kEntryMustBe24{{{{13, "Entry Must be 2-4", kBright}}}};
inline constexpr EntryMessage kEntryMustBe34{{{{13, "Entry Must be 3-4", kBright}}}};
inline constexpr EntryMessage kInvalidSport{{{{13, "Invalid Sport", kBright}}}};
inline constexpr EntryMessage kInvalidWager{{{{13, "Invalid Wager", kBright}}}, 27};
inline constexpr EntryMessage kInvalidTeam{{{{13, "Invalid Team", kBright}}}};
inline constexpr EntryMessage kMaxBetsPerTeam{{{{13, "Max.# Bets/Team", kBright}}}, 29};
inline constexpr EntryMessage kLayoffCaution{{{{13, "CAUTION", kBright}, {21, "#'s 101-110 are Layoffs", kNormal}}}, 45};
inline constexpr EntryMessage kChangeNotMade{
    {{{13, "Max # Line/Totals", kBright}, {30, " Changes ....", kBright}, {44, "Change Not Made", kBright}}}, 60};
inline constexpr EntryMessage kImbalance{{{{13, "Amount Imbalance ", kBright}, {30, "This Game", kBright}}}, 40};
inline constexpr EntryMessage kEnterToContinue{{{{13, "Enter to Continue", kBright}}}, 31};
inline constexpr EntryMessage kOverUnderRequiresAction{
    {{{13, "Over/Under Requires", kBright}, {33, " Action Bet .. Re-Enter", kBright}}}, 57};
// A stake is kept in six digits: a larger one is typed again, never cut down.
inline constexpr EntryMessage kStakeTooLarge{{{{13, "Stake Over 999,999 .. Re-Enter", kAlert}}}, 44};
// A line or total typed beyond the digits its field keeps: typed again, never cut down.
inline constexpr EntryMessage kLineTooLarge{{{{13, "Line Too Large", kAlert}, {28, "... Re-Enter", kBright}}}, 41};
inline constexpr EntryMessage kTotalTooLarge{{{{13, "Total Too Large", kAlert}, {29, "... Re-Enter", kBright}}}, 42};
// A counter of the game that the stake would carry past its digits: nothing is written.
inline constexpr EntryMessage kActionTooLarge{{{{13, "Game Action Full .. Wager Not Taken", kAlert}}}, 50};
// The game of a team has its final score on file: nothing of the wager is written.
inline constexpr EntryMessage kGameScored{{{{13, "Game Has Final Score .. Wager Not Taken", kAlert}}}, 54};
// Another terminal holds the office's files longer than the wait: the unit is tried again.
}  // namespace message

// Prompts answered in a field of their own on the message line.
namespace ask {
inline constexpr MessagePart kHowManyTeams{13, "How Many Teams:", kBright};
inline constexpr int kHowManyTeamsCol = 29;
inline constexpr MessagePart kHowManyGames{13, "How Many Games:", kBright};
inline constexpr int kHowManyGamesCol = 29;
inline constexpr MessagePart kNewLine{13, "Enter New Line:", kBright};
inline constexpr int kNewLineCol = 29;
inline constexpr MessagePart kNewTotal{13, "Enter New Total:", kBright};
inline constexpr int kNewTotalCol = 30;
inline constexpr MessagePart kNewLay{13, "Enter New Lay:", kBright};
inline constexpr int kNewLayCol = 28;
inline constexpr MessagePart kNewTake{34, "Enter New Take:", kBright};
inline constexpr int kNewTakeCol = 50;
inline constexpr MessagePart kIncludingAll{13, "Including All?  (Y/N)", kBright};
inline constexpr int kIncludingAllCol = 35;
inline constexpr MessagePart kTotalWagered{13, "Total Wagered", kBright};  // on the prompt line
inline constexpr int kTotalWageredCol = 28;
inline constexpr MessagePart kAcceptKey{13, "1", kBright};
inline constexpr MessagePart kAccept{14, "=Accept", kNormal};
inline constexpr MessagePart kCancelKey{22, "9", kBright};
inline constexpr MessagePart kCancel{23, "=Cancel", kNormal};
inline constexpr int kAcceptCol = 31;
}  // namespace ask

// The menus of the prompt line and the column of their answer.
namespace menu {
inline constexpr MessagePart kFunctionKeys[] = {
    {13, "5", kBright}, {14, "=Change Line/Total ", kNormal}, {33, "6", kBright}, {34, "=Overlay Odds ", kNormal},
    {48, "7", kBright}, {49, "=Next Entry ", kNormal},       {61, "9", kBright}, {62, "=Recap & Exit ", kNormal}};
inline constexpr int kFunctionKeysCol = 76;
inline constexpr MessagePart kOverUnder[] = {
    {13, "1=", kBright}, {15, "Over", kNormal}, {20, "2=", kBright}, {22, "Under", kNormal}};
inline constexpr int kOverUnderCol = 28;
inline constexpr MessagePart kSideOverUnder[] = {
    {13, "0=", kBright}, {15, "Side", kNormal}, {20, "1=", kBright},
    {22, "Over", kNormal}, {27, "2=", kBright}, {29, "Under", kNormal}};
inline constexpr int kSideOverUnderCol = 35;
inline constexpr MessagePart kPitchers[] = {{13, "0=Action 1=LP ", kNormal},
                                                              {27, "2=LPH 3=LPV", kNormal}};
inline constexpr int kPitchersCol = 39;
inline constexpr MessagePart kFootballPoints[] = {
    {13, "1", kBright}, {14, "=6 Pts", kNormal}, {21, "2", kBright}, {22, "=6.5 Pts", kNormal},
    {31, "3", kBright}, {32, "=7 Pts", kNormal}};
inline constexpr MessagePart kBasketballPoints[] = {
    {13, "1", kBright}, {14, "=4 Pts", kNormal}, {21, "2", kBright}, {22, "=4.5 Pts", kNormal},
    {31, "3", kBright}, {32, "=5 Pts", kNormal}};
inline constexpr int kPointsCol = 39;
}  // namespace menu

}  // namespace tb::wagers
