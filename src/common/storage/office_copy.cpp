#include "common/storage/office_copy.h"

#include <exception>
#include <vector>

#include "common/records/office_files.h"
#include "common/storage/unit_of_work.h"

namespace tb {
namespace {

// The target's file is emptied in the copy's unit first: an engine that then knows the file
// whole (the server's) sends its records a few thousand a statement.
void copy_file(StorageEngine& from, StorageEngine& to, const FileKind& file) {
  std::string record(file.record_length, ' ');
  if (file.key_length == 0) {
    std::unique_ptr<SequenceCursor> source = from.open_sequential(file), target = to.open_sequential(file);
    target->empty();
    while (source->read_next(record.data()).is_ok()) target->append(record).not_tested();
    return;
  }
  std::unique_ptr<FileCursor> source = from.open_indexed(file), target = to.open_indexed(file);
  target->empty();
  while (source->read_next(record.data()).is_ok())
    if (!target->write(record).is_ok())
      throw StorageError("the copy met a " + std::string(file.name) + " key twice: the office copied is not whole");
}

}  // namespace

void copy_records(StorageEngine& from, Office& to) {
  UnitOfWork unit(to);
  for (const FileKind* file : kOfficeFiles) copy_file(from, to.engine(), *file);
  unit.commit();
}

void copy_office(const std::filesystem::path& from, const std::filesystem::path& to) {
  Office source = Office::open(from);
  UnitOfWork held_still(source);
  std::exception_ptr failure;
  {
    Office target = Office::create(to);
    try {
      copy_records(source.engine(), target);
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (!failure) return;
  remove_office_files(to);
  std::rethrow_exception(failure);
}

}  // namespace tb
