/*
 * Finds file kinds by exact name, gives an office sole ownership of its engine, and claims the
 * path of a new office file before anything is written there.
 */
#include "common/storage/office.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "common/records/office_files.h"

namespace tb {

const FileKind* find_file_kind(std::string_view name) {
  for (const FileKind* kind : kOfficeFiles)
    if (kind->name == name) return kind;
  return nullptr;
}

Office::Office(std::filesystem::path path, std::unique_ptr<StorageEngine> engine)
    : path_(std::move(path)), engine_(std::move(engine)) {}

Office::Office(Office&& other) noexcept = default;

Office::~Office() = default;

void create_owner_only(const std::filesystem::path& path) {
  // O_EXCL makes the check and the creation one step: of two programs creating the same path, one
  // gets the file and the other EEXIST.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return;
  }
  if (errno == EEXIST)
    throw OfficeError("an office or other file already exists at " + path.string() + ": it is never touched");
  throw OfficeError("cannot create " + path.string() + ": " + std::strerror(errno));
}

}  // namespace tb
