// The scanner of direct script extraction: it reads the concatenated game
// scripts (file 1) byte by byte and cuts out the quoted texts that its start
// rules take for dialogue or interface strings. There is no parsing of the
// script language beyond these byte rules.
#pragma once

#include <string_view>

#include "scripts/text_filters.h"
#include "workbench/state.h"

namespace lintrove {

// Whether a quote after `line` opens a code string: the line so far ends with
// "expression ", "== ", "- ", "+ ", "> ", "< ", "if ", "return ", "sound ",
// "music ", "font ", "style " or "color " (plain suffixes, not whole words).
bool CodeKeywords(std::string_view line);

// Cuts the text after an opening quote: up to the next quote that is not
// escaped (one after an odd run of backslashes is; «\\"» is an escaped
// backslash, then the closing quote), or to the end of the data less its last
// byte. The text keeps its backslashes as the script has them.
Text CutText(Platform& io);

// Runs the passes over file 1 until its data is exhausted, handing each cut
// to KeepText, with whether its opening quote followed two quotes, and
// showing the passes at row 1, column 14.
void ScanScripts(Workbench& wb, SeenIndex& seen);

}  // namespace lintrove
