#include "wagers/office_unit.h"

#include "common/unit_of_work.h"
#include "wagers/entry_messages.h"

namespace tb::wagers {

bool run_unit(EntrySession& session, const std::function<bool()>& work) {
  for (;;) {
    try {
      UnitOfWork unit(session.platform.office);
      bool keep = work();
      if (keep) unit.commit();
      return keep;
    } catch (const StorageBusy&) {
      show(session.terminal, message::kFilesBusy);
    }
  }
}

}  // namespace tb::wagers
