// Turning the "text/uri-list" of an X11 drop into local paths. Pure text
// work, kept apart from Xlib so it can be tested on its own.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace lintrove {

// The local path of a file:// URI: "file:///a%20b" and "file://localhost/a%20b"
// give "/a b"; a host other than "localhost" or `localHost` gives nothing, as
// does a URI of another scheme. Percent escapes become their bytes, so UTF-8
// names stay UTF-8; a query or fragment is not part of the path.
std::optional<Text> fileUriToPath(std::string_view uri, std::string_view localHost);

// The paths of a URI list, in its order: lines end with CR LF (a bare LF is
// taken too), lines starting with '#' are comments, and URIs that name no
// local file are left out.
std::vector<Text> pathsFromUriList(std::string_view list, std::string_view localHost);

}  // namespace lintrove
