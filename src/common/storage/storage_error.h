// How the storage fails, as the programs and the command line meet it.
#pragma once

#include <stdexcept>

namespace tb {

// An office that cannot be opened or created; the message names the path and what to do.
class OfficeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised when the storage itself fails: a damaged office ("... is damaged ...: run `sqlite3
// FILE 'PRAGMA integrity_check'` ..., restore it from a backup"), a full disk ("disk full:
// ..."), or the engine's own reason. Never a file status.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Another program (another terminal) held the office's files for longer than the wait:
// nothing of the unit was written, and it may be tried again.
class StorageBusy : public StorageError {
 public:
  using StorageError::StorageError;
};

}  // namespace tb
