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

void writeBytes(const std::string& path, std::string_view bytes);
std::string readBytes(const std::string& path);
bool exists(const std::string& path);

}  // namespace lintrove::testing
