#include "tests/support/unprivileged.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace lintrove::testing {

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;

std::string failed(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// A change of the effective user marks the process not dumpable, which
// hands /proc/self to root alone; the sanitizers read it.
void keepProcReadable() { ::prctl(PR_SET_DUMPABLE, 1, 0, 0, 0); }

}  // namespace

Unprivileged::Unprivileged(const std::filesystem::path& folder) {
  if (::geteuid() != 0) return;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (::lchown(it->path().c_str(), Nobody, NoGroup) != 0) {
      why_ = failed("lchown");
      return;
    }
  }
  if (error || ::lchown(folder.c_str(), Nobody, NoGroup) != 0) {
    why_ = error ? error.message() : failed("lchown");
    return;
  }
  // The group first: once the user is not root, the group cannot change.
  if (::setegid(NoGroup) != 0) {
    why_ = failed("setegid");
    return;
  }
  if (::seteuid(Nobody) != 0) {
    why_ = failed("seteuid");
    if (::setegid(0) != 0) why_ += ", and the group stays " + std::to_string(NoGroup);
    return;
  }
  switched_ = true;
  keepProcReadable();
}

Unprivileged::~Unprivileged() {
  if (!switched_) return;
  // The real and saved user stay root, so root comes back, and with it the
  // right to take the group back.
  const bool back = ::seteuid(0) == 0 && ::setegid(0) == 0;
  keepProcReadable();
  // The tests after this one would run as the wrong user.
  if (!back) std::abort();
}

}  // namespace lintrove::testing
