// file:// URIs to local paths for the window's drops.
#include "platform/window_uri.h"

#include <cstddef>
#include <utility>

namespace lintrove {

namespace {

int hexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

// A '%' not followed by two hex digits stays as it is: senders that forget to
// escape a literal '%' still get their file.
Text percentDecoded(std::string_view text) {
  Text decoded;
  decoded.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '%' && at + 2 < text.size()) {
      const int high = hexValue(text[at + 1]);
      const int low = hexValue(text[at + 2]);
      if (high >= 0 && low >= 0) {
        decoded += static_cast<char>(high * 16 + low);
        at += 2;
        continue;
      }
    }
    decoded += text[at];
  }
  return decoded;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t at = 0; at < prefix.size(); ++at) {
    const char a = text[at] >= 'A' && text[at] <= 'Z' ? static_cast<char>(text[at] + 32) : text[at];
    if (a != prefix[at]) return false;
  }
  return true;
}

}  // namespace

std::optional<Text> fileUriToPath(std::string_view uri, std::string_view localHost) {
  if (!startsWithNoCase(uri, "file:")) return std::nullopt;
  std::string_view rest = uri.substr(5);
  rest = rest.substr(0, rest.find_first_of("?#"));
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view host = rest.substr(0, slash);
    const bool local = host.empty() || host == "localhost" || host == localHost;
    if (!local) return std::nullopt;
    rest.remove_prefix(slash);
  }
  if (!rest.starts_with('/')) return std::nullopt;
  Text path = percentDecoded(rest);
  // A NUL cannot be part of a file name; such a URI names no file.
  if (path.find('\0') != Text::npos) return std::nullopt;
  return path;
}

std::vector<Text> pathsFromUriList(std::string_view list, std::string_view localHost) {
  std::vector<Text> paths;
  while (!list.empty()) {
    const std::size_t end = list.find('\n');
    std::string_view line = list.substr(0, end);
    list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;
    if (auto path = fileUriToPath(line, localHost)) paths.push_back(std::move(*path));
  }
  return paths;
}

}  // namespace lintrove
