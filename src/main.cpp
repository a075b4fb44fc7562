/*
 * Passes arguments, settings and standard streams on; the result becomes the exit status.
 */
#include <iostream>

#include "tools/command_line.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return tb::run_command_line(args, tb::settings_from_environment(), std::cin, std::cout, std::cerr);
}
