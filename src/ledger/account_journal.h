// The journal rows of account maintenance: an account added, edited or deleted is one row
// of the master's fields as they were and as they are (a master not yet, or no longer, on
// file has blank fields), in the unit that writes it. A deletion says how many wagers went
// with the master and what they staked.
#pragma once

#include <string_view>

#include "common/records/field_changes.h"
#include "ledger/ledger_call.h"

namespace tb::ledger {

// The record with its key alone: what is on file before an add and after a delete.
CustRecord without_fields(const CustRecord& master);

void note_account(LedgerCall& call, std::string_view function, const CustRecord& before, const CustRecord& after,
                  const ChangeItems& also = {});

}  // namespace tb::ledger
