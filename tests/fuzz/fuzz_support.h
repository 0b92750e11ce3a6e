// What the fuzz targets share: one program-wide state for the whole process
// (its tables are large), a headless platform, and a scratch file that holds
// each input as the tool would find it on disk.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/headless_backend.h"
#include "platform/platform.h"
#include "workbench/state.h"

namespace lintrove::fuzz {

inline State& sharedState() {
  static const auto state = std::make_unique<State>();
  return *state;
}

// A file of this process's own in the temporary folder.
inline const std::string& scratchFile(std::string_view suffix) {
  static std::string base = [] {
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder != nullptr ? folder : "/tmp") + "/lintrove-fuzz-" +
           std::to_string(::getpid()) + "-";
  }();
  static std::string names[4];
  static int used = 0;
  for (int i = 0; i < used; ++i) {
    if (names[i].ends_with(suffix)) return names[i];
  }
  names[used] = base + std::string(suffix);
  return names[used++];
}

inline void writeFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(),
                                                                static_cast<std::streamsize>(bytes.size()));
}

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input cut at its first NUL byte into two texts (the second "" when
// there is none).
inline std::pair<std::string_view, std::string_view> twoTexts(std::string_view input) {
  const auto cut = input.find('\0');
  if (cut == std::string_view::npos) return {input, {}};
  return {input.substr(0, cut), input.substr(cut + 1)};
}

// A broken expectation: report it and let libFuzzer keep the input.
#define LINTROVE_FUZZ_CHECK(condition)                                          \
  do {                                                                          \
    if (!(condition)) {                                                         \
      std::fprintf(stderr, "%s:%d: expectation failed: %s\n", __FILE__, __LINE__, \
                   #condition);                                                 \
      std::abort();                                                             \
    }                                                                           \
  } while (false)

}  // namespace lintrove::fuzz
