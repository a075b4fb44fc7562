// Who the journal names for the work of this process: the operating-system user it runs as
// and the terminal on its standard input ("pts/3", the "/dev/" left off), or "none" when it
// has none (a script fed through a pipe, a job started by the system).
#pragma once

#include "common/records/journal_record.h"

namespace tb {

Who who_works_here();

}  // namespace tb
