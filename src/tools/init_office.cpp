// `tallybook init [--demo]`: a new office. It never touches an existing one; a new office
// that cannot be filled is removed again, so the next init starts clean.
#include <exception>

#include "common/records/cust_record.h"
#include "common/storage/indexed_file.h"
#include "common/storage/unit_of_work.h"
#include "tools/control_defaults.h"
#include "tools/demo_office.h"
#include "tools/office_tools.h"

namespace tb {
namespace {

std::optional<DemoOffice> fill_new_office(Office& office, bool demo, const Clock& clock) {
  UnitOfWork unit(office);
  LineFile lines(office);
  for (Sport sport : kSports) lines.write(default_control_record(sport)).not_tested();
  CustFile accounts(office);
  accounts.write(anchor_record()).not_tested();
  std::optional<DemoOffice> added;
  if (demo) added = add_demo_office(office, clock);
  unit.commit();
  return added;
}

}  // namespace

std::optional<DemoOffice> init_office(const std::filesystem::path& path, bool demo, const Clock& clock) {
  std::exception_ptr failure;
  std::optional<DemoOffice> added;
  {
    Office office = Office::create(path);
    try {
      added = fill_new_office(office, demo, clock);
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (!failure) return added;
  remove_office_files(path);
  std::rethrow_exception(failure);
}

}  // namespace tb
