// The SQLite engine's date claims: advisory locks on the office's claims file (the office
// file's name with "-claims"). The system releases a lock when its process ends in any
// way, so a killed terminal leaves no claim behind.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "common/storage/sqlite/sqlite_engine.h"
#include "common/storage/storage_error.h"

namespace tb {
namespace {

// Each date has two bytes of the claims file: one for its score entry, one for its wager
// entry. An entry takes a shared lock on its byte, a settlement an exclusive lock on both.
// The date's six bytes, read as one number, place them, so no two dates share a byte.
off_t first_byte(std::string_view date) {
  off_t number = 0;
  for (std::size_t i = 0; i < 6; ++i) number = number * 256 + (i < date.size() ? (unsigned char)date[i] : ' ');
  return number * 2;
}

struct flock byte_lock(short type, off_t byte) {
  struct flock lock;
  std::memset(&lock, 0, sizeof lock);
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  return lock;
}

// Locks of an open file description: another terminal's claim conflicts even from within
// the same process, and the lock goes with the description when it is closed.
bool try_lock(int fd, short type, off_t byte) {
  struct flock lock = byte_lock(type, byte);
  return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Who holds the byte against a lock of `type`: a shared holder is an entry, an exclusive
// one a settlement.
DateWork holder(int fd, short type, off_t byte, DateWork entry) {
  struct flock lock = byte_lock(type, byte);
  if (fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type == F_RDLCK) return entry;
  return DateWork::kSettlement;
}

// The claims file open with the claim's locks on it.
class LockedDate : public DateHold {
 public:
  explicit LockedDate(int fd) : fd_(fd) {}
  LockedDate(const LockedDate&) = delete;
  LockedDate& operator=(const LockedDate&) = delete;
  ~LockedDate() override { ::close(fd_); }

 private:
  int fd_;
};

}  // namespace

DateClaimAnswer SqliteEngine::claim_date(DateWork work, std::string_view date) {
  const std::string path = path_.string() + "-claims";
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw OfficeError("cannot open the claims file " + path + ": " + std::strerror(errno));
  const off_t scores = first_byte(date), wagers = scores + 1;
  std::optional<DateWork> in_the_way;
  switch (work) {
    case DateWork::kScoreEntry:
      if (!try_lock(fd, F_RDLCK, scores)) in_the_way = DateWork::kSettlement;
      break;
    case DateWork::kWagerEntry:
      if (!try_lock(fd, F_RDLCK, wagers)) in_the_way = DateWork::kSettlement;
      break;
    case DateWork::kSettlement:
      if (!try_lock(fd, F_WRLCK, scores)) in_the_way = holder(fd, F_WRLCK, scores, DateWork::kScoreEntry);
      else if (!try_lock(fd, F_WRLCK, wagers)) in_the_way = holder(fd, F_WRLCK, wagers, DateWork::kWagerEntry);
      break;
  }
  if (!in_the_way) return {std::make_unique<LockedDate>(fd)};
  ::close(fd);  // nothing of a refused claim stays held
  return {nullptr, *in_the_way};
}

}  // namespace tb
