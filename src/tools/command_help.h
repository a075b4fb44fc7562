// What `tallybook --help`, `tallybook help NAME` and a refused command line say: the usage,
// the commands and programs with their parameters, the options, settings and exit statuses.
#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

#include "common/program/program.h"

namespace tb {

// The usage lines, one a form of the command line.
void write_usage(std::ostream& out);
// The whole help: usage, commands, programs, options, settings, exit statuses.
void write_help(std::ostream& out, const std::vector<const Program*>& programs);
// The help of one command or program; false when there is none of that name.
bool write_help_of(std::ostream& out, std::string_view name, const std::vector<const Program*>& programs);

}  // namespace tb
