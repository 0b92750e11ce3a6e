// A disk that fills up, for the tests of write failures: while a FullDisk
// lives, no file of this process grows past a given size, and a write that
// would take a file past it writes what fits and then fails, as a write on a
// full disk does. Built on the process's file-size limit, so it needs no
// mount and no privilege, and the file layer under test is the real one.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace lintrove::testing {

class FullDisk {
 public:
  // Files may grow to `bytes` and no further.
  explicit FullDisk(std::int64_t bytes);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit previous_{};
  struct sigaction previousSignal_ {};
};

}  // namespace lintrove::testing
