// Translation merge: the script copied line by line into the work file "S",
// with the next translated text of "E" put into each translation line, and
// the rebuilding of one such line around its text.
#pragma once

#include <string_view>

#include "platform/text.h"
#include "workbench/state.h"

namespace lintrove {

// Writes nombrearchivo + "S" from the script nombrearchivo and the translated
// texts of nombrearchivo + "E". Works only while option is 6. A leftover "EE"
// takes the place of "E" only when it holds at least as many lines; otherwise
// it is deleted. Without "E" it shows a message and waits for a key; on an
// empty script it shows "Archivo vacio" and returns with files 1 to 3 open.
// Sets codeNumber to 0. The finished word and its key wait are left out while
// menuChoice is 1.
void MergeTranslation(Workbench& wb);

// The line of "S" for the translation line `line` of the script, as read,
// around `translated`, one line of "E". The line keeps its beginning up to
// and with the opening quote of its last string and its end from that
// string's closing quote (a quote after an odd number of backslashes is
// escaped and does not count); a line holding `    new _p("""` becomes that
// call with the text between triple quotes. The text's quotes are escaped
// and "<LF>" becomes a line feed; every other byte stays. `line` holds
// `    new _p("""` or at least two bare quotes and no LF (the merge selects
// no other line).
Text MergeLine(std::string_view line, std::string_view translated);

}  // namespace lintrove
