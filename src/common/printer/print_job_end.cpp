/*
 * Closes the job before looking for a failure, since its last write can still fail.
 */
#include "common/printer/print_job_end.h"

#include "common/screen/screen_conventions.h"

namespace tb {

void end_print_job(Terminal& terminal, PrintJob& job) {
  const PrintedJob& end = job.close();
  if (end.failure) acknowledge(terminal, "Print Failed ... " + *end.failure);
}

}  // namespace tb
