#include "setup/reports.h"

namespace tb::setup {

// Only the capital letters choose the printed reports; every other option, "b" included,
// is the profit and loss.
void run_report(SetupCall& call, const std::string& option) {
  const char chosen = option.empty() ? ' ' : option[0];
  if (chosen == 'B') return transaction_listing(call);
  if (chosen == 'C') return action_report(call);
  profit_and_loss(call);
}

}  // namespace tb::setup
