/*
 * A nonzero status from the first benchmark skips the second and becomes the exit status.
 */
#include "benches.h"

int main() {
  int status = settle_bench();
  return status != 0 ? status : wagers_bench();
}
