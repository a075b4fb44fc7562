// The day's reports that setup runs for function code "15": the transaction listing
// ("B"), the action report ("C") and, for any other option, the profit and loss.
#pragma once

#include <string>

#include "setup/setup_call.h"

namespace tb::setup {

void run_report(SetupCall& call, const std::string& option);

void transaction_listing(SetupCall& call);
void action_report(SetupCall& call);
void profit_and_loss(SetupCall& call);

}  // namespace tb::setup
