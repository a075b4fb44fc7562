// The team line records of the working sport and date as the score functions reach them,
// and the names of the pitchers on them.
#pragma once

#include <initializer_list>
#include <string>

#include "ledger/ledger_call.h"

namespace tb::ledger {

// Reads the team's record by key; false when the schedule has no such team.
bool read_team(LedgerCall& call, int team_no, LineRecord& record);
// True while a record read on belongs to the sport and schedule date asked for.
bool of_working_date(const LedgerCall& call, const LineRecord& record);
// Stores what was just typed for a team, each score one unit of work: the record is read
// again inside the unit and only `typed` fields are taken from `record` (wager entry at
// another terminal changes the same record's action and slots). False when the team is
// no longer on file; nothing is written then. A score or pitcher changed is a row of the
// journal.
bool store_team(LedgerCall& call, const LineRecord& record, std::initializer_list<DigitsField> typed);
// The pitcher's name, blank when the number has no record.
std::string pitcher_name(LedgerCall& call, int pitcher_no);

}  // namespace tb::ledger
