// The correction step: repairs the translated work file "E" line by line
// against the extracted texts of "E1" and puts the result in place of "E".
#pragma once

#include <string_view>

#include "platform/text.h"
#include "workbench/state.h"

namespace lintrove {

// Line k of "E" is repaired against line k of "E1" into "EE", which then takes
// the place of "E". The first lineNo lines must be in both files (a shorter
// file fails); lines of "E" past them are repaired while "E1" has a line
// beside them and copied unchanged once it has none, so none is lost. Shows
// the saving label and a count on row 2 and, outside the chain (menuChoice not
// 1), the finished word on row 5 and a key wait. An "E" that is missing, or an
// "E" or "E1" without bytes, gets its message and a key wait instead.
void CorrectText(Workbench& wb);

// One translated line repaired against the text it was translated from:
// every "~" back to "%", the markers and codes back to their markup (in passes
// until one replaces nothing, or one more pass than the line had "<" bytes),
// a lost leading "(" or closing ")" put back, and each "<z5>" taken by a "*"
// of the source put back as an expression.
Text repairLine(Workbench& wb, std::string_view translated, std::string_view sourceLine);

}  // namespace lintrove
