// The backup of an office on the server: a new office (a file, as a rule) filled from one
// snapshot of the office, read on a connection of its own in one read-only transaction, so
// the terminals go on working and never wait for it.
#include "common/storage/office_copy.h"
#include "common/storage/postgresql/pg_engine.h"

namespace tb {

void PgEngine::back_up(const std::filesystem::path& dest) {
  PgEngine snapshot(PgConnection::connect(address_), address_);
  snapshot.begin_snapshot();
  std::string failure;
  {
    Office copy = Office::create(dest);
    try {
      copy_records(snapshot, copy);
    } catch (const std::exception& e) {
      failure = e.what();
    }
  }
  snapshot.roll_back_unit();
  if (failure.empty()) return;
  remove_office_files(dest);
  throw StorageError("the backup of the office at " + connection_->shown() + " to " + dest.string() +
                     " could not be written (" + failure + "); nothing was kept at " + dest.string());
}

}  // namespace tb
