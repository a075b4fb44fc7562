/*
 * Each of these four entry points throws InputError as soon as it is called, before it touches the
 * office, path or stream passed in.
 */
#include "tools/office_tools.h"

namespace tb {

void init_office(const std::filesystem::path&, bool, const Clock&) { throw InputError("init: not built yet"); }
void load_schedule(Office&, std::istream&) { throw InputError("schedule: not built yet"); }
void export_file(Office&, std::string_view, std::ostream&) { throw InputError("export: not built yet"); }
void import_file(Office&, std::string_view, std::istream&, bool) { throw InputError("import: not built yet"); }

}  // namespace tb
