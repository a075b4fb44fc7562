/*
 * Boils the master as it was and as it is down to one journal row of changed fields, with the
 * caller's extra items last.
 */
#include "ledger/account_journal.h"

#include "common/program/unit_journal.h"
#include "common/records/journal_fields.h"

namespace tb::ledger {

CustRecord without_fields(const CustRecord& master) {
  CustRecord bare;
  bare.put_raw(cust::cust_key, master.get(cust::cust_key));
  return bare;
}

void note_account(LedgerCall& call, std::string_view function, const CustRecord& before, const CustRecord& after,
                  const ChangeItems& also) {
  ChangeItems items = changed_fields(cust_fields(after), before.bytes(), after.bytes());
  items.insert(items.end(), also.begin(), also.end());
  // The row is keyed from the after record, so even a deleted master's bare record must carry its
  // key.
  unit_journal(call.platform, "ledger").note(function, kCustFileKind, after.get(cust::cust_key), items);
}

}  // namespace tb::ledger
