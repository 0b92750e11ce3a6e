// file:// URIs of X11 drops to local paths.
#include "platform/window_uri.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace lintrove {
namespace {

// Passed as the machine's own host name: a URI naming it counts as local, like "localhost" or an
// empty host, while any other host (the "fileserver" case) gives no path.
constexpr const char* LocalHost = "workstation";

// One case of the table; `name` becomes the test's name, and a `path` of nullopt means the URI
// must be refused.
struct UriCase {
  const char* name;
  const char* uri;
  std::optional<std::string> path;
};

// GoogleTest prints a parameter with this on failure, so a failing case shows its URI instead of
// the struct's raw bytes.
void PrintTo(const UriCase& uriCase, std::ostream* out) {
  *out << uriCase.uri;
}

class FileUriToPath : public ::testing::TestWithParam<UriCase> {};

TEST_P(FileUriToPath, GivesTheLocalPathOrNothing) {
  // Comparing the optionals checks refusals too: a nullopt result matches only a nullopt
  // expectation.
  EXPECT_EQ(fileUriToPath(GetParam().uri, LocalHost), GetParam().path);
}

// The name generator below takes `name` as it stands, so every name must be unique and made only
// of letters and digits. The cases pin the decoding rules: escapes are decoded in either letter
// case, a stray or broken "%" is kept as it is, "#" ends the path, and an escaped NUL refuses the
// whole URI.
INSTANTIATE_TEST_SUITE_P(
    Uris, FileUriToPath,
    ::testing::Values(
        UriCase{.name = "EmptyHost",
                .uri = "file:///home/ana/game/script.rpy",
                .path = "/home/ana/game/script.rpy"},
        UriCase{.name = "Localhost", .uri = "file://localhost/tmp/a.rpy", .path = "/tmp/a.rpy"},
        UriCase{.name = "OwnHostName", .uri = "file://workstation/tmp/a.rpy", .path = "/tmp/a.rpy"},
        UriCase{.name = "OtherHost", .uri = "file://fileserver/tmp/a.rpy", .path = std::nullopt},
        UriCase{.name = "NoAuthority", .uri = "file:/tmp/a.rpy", .path = "/tmp/a.rpy"},
        UriCase{.name = "SchemeInCapitals", .uri = "FILE:///tmp/a.rpy", .path = "/tmp/a.rpy"},
        UriCase{.name = "EscapedBlank",
                .uri = "file:///tmp/my%20game/a%20b.rpy",
                .path = "/tmp/my game/a b.rpy"},
        UriCase{.name = "EscapedUtf8",
                .uri = "file:///tmp/tradu%C3%A7%C3%A3o.rpy",
                .path = "/tmp/tradu\xC3\xA7\xC3\xA3o.rpy"},
        UriCase{
            .name = "LowerCaseHex", .uri = "file:///tmp/%c3%a7.rpy", .path = "/tmp/\xC3\xA7.rpy"},
        UriCase{.name = "RawUtf8KeptAsItIs",
                .uri = "file:///tmp/\xC3\xA7.rpy",
                .path = "/tmp/\xC3\xA7.rpy"},
        UriCase{.name = "EscapedPercentAndHash",
                .uri = "file:///tmp/100%25%23.rpy",
                .path = "/tmp/100%#.rpy"},
        UriCase{.name = "StrayPercentKept", .uri = "file:///tmp/50%.rpy", .path = "/tmp/50%.rpy"},
        UriCase{.name = "BrokenEscapeKept", .uri = "file:///tmp/%zz%4", .path = "/tmp/%zz%4"},
        UriCase{.name = "FragmentDropped", .uri = "file:///tmp/a.rpy#line", .path = "/tmp/a.rpy"},
        UriCase{.name = "EscapedNulRefused", .uri = "file:///tmp/a%00b", .path = std::nullopt},
        UriCase{.name = "OtherScheme", .uri = "https://example.org/a.rpy", .path = std::nullopt},
        UriCase{.name = "HostWithoutPath", .uri = "file://localhost", .path = std::nullopt},
        UriCase{.name = "RelativePath", .uri = "file:a.rpy", .path = std::nullopt}),
    [](const ::testing::TestParamInfo<UriCase>& info) { return std::string(info.param.name); });

// Lines starting with "#" and empty lines are skipped, as are URIs that give no local path, while
// the paths that remain keep the list's order.
TEST(PathsFromUriList, KeepsTheOrderAndSkipsCommentsAndOtherUris) {
  const std::string list =
      "# dragged from the file manager\r\n"
      "file:///tmp/one%20two.rpy\r\n"
      "https://example.org/not-a-file\r\n"
      "\r\n"
      "file:///tmp/%C3%A7.rpy\r\n"
      "file:///tmp/last.rpy";  // the last line may lack its CR LF
  // "%C3%A7" comes out as its two decoded bytes, which are the UTF-8 form of "ç".
  const std::vector<Text> expected = {"/tmp/one two.rpy", "/tmp/\xC3\xA7.rpy", "/tmp/last.rpy"};
  EXPECT_EQ(pathsFromUriList(list, LocalHost), expected);
}

TEST(PathsFromUriList, TakesBareLineFeedsToo) {
  const std::vector<Text> expected = {"/a", "/b"};
  // The trailing line feed adds no empty entry.
  EXPECT_EQ(pathsFromUriList("file:///a\nfile:///b\n", LocalHost), expected);
}

TEST(PathsFromUriList, GivesNothingForAListWithoutLocalFiles) {
  EXPECT_TRUE(pathsFromUriList("# only a comment\r\nhttp://x/y\r\n", LocalHost).empty());
  // An empty list gives an empty vector.
  EXPECT_TRUE(pathsFromUriList("", LocalHost).empty());
}

}  // namespace
}  // namespace lintrove
