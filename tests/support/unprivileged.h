// Permission bits for the tests that need them, as root too. Root reads and
// writes whatever the bits say, so while an Unprivileged lives a root test
// process acts as an ordinary user (its effective user and group switched to
// "nobody", 65534), and the test's folder is handed to that user so the test
// can make its files there and take their permissions away. A process that
// is not root is unprivileged already and changes nothing.
//
//   TempDir dir;
//   const Unprivileged asUser(dir.path());
//   if (!asUser) GTEST_SKIP() << asUser.why();
#pragma once

#include <filesystem>
#include <string>

namespace lintrove::testing {

class Unprivileged {
 public:
  explicit Unprivileged(const std::filesystem::path& folder);
  ~Unprivileged();
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;

  // False when the switch could not be made (a system that will not let
  // root take another user's identity); why() then says what failed.
  explicit operator bool() const { return why_.empty(); }
  const std::string& why() const { return why_; }

 private:
  bool switched_ = false;
  std::string why_;
};

}  // namespace lintrove::testing
