#include "tests/support/full_disk.h"

#include <stdexcept>

namespace lintrove::testing {

FullDisk::FullDisk(std::int64_t bytes) {
  if (::getrlimit(RLIMIT_FSIZE, &previous_) != 0) throw std::runtime_error("getrlimit");
  // Past the limit the system sends SIGXFSZ, which would end the process;
  // ignored, the write fails with EFBIG instead.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  if (::sigaction(SIGXFSZ, &ignore, &previousSignal_) != 0) throw std::runtime_error("sigaction");
  rlimit limit = previous_;
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  if (previous_.rlim_max != RLIM_INFINITY && limit.rlim_cur > previous_.rlim_max) {
    limit.rlim_cur = previous_.rlim_max;
  }
  if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("setrlimit");
}

FullDisk::~FullDisk() {
  ::setrlimit(RLIMIT_FSIZE, &previous_);
  ::sigaction(SIGXFSZ, &previousSignal_, nullptr);
}

}  // namespace lintrove::testing
