// A fresh folder for one test, removed with everything in it afterwards, and
// small helpers to write and read whole files as bytes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lintrove::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder with a trailing '/', as the tool's `filePath` holds it.
  std::string folder() const { return path_.string() + "/"; }
  // folder() + name.
  std::string file(std::string_view name) const { return folder() + std::string(name); }

 private:
  std::filesystem::path path_;
};

// Makes `folder` the current working folder while it lives, and goes back to
// the old one afterwards, also when the test fails on the way.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& folder)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

void writeBytes(const std::string& path, std::string_view bytes);
std::string readBytes(const std::string& path);
bool exists(const std::string& path);

}  // namespace lintrove::testing
