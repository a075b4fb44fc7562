#include "tools/who_works_here.h"

#include <pwd.h>
#include <unistd.h>

#include <string>

namespace tb {

Who who_works_here() {
  Who who;
  const uid_t uid = ::getuid();
  if (const passwd* entry = ::getpwuid(uid)) who.user = entry->pw_name;
  else who.user = std::to_string(uid);  // a user the system has no name for
  const char* device = ::ttyname(STDIN_FILENO);
  std::string terminal = device ? device : "none";
  if (terminal.starts_with("/dev/")) terminal.erase(0, 5);
  who.terminal = terminal;
  return who;
}

}  // namespace tb
