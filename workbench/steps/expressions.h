// Expressions between asterisks, used by the correction step when no
// preparation has run since the start. Until the expression pairs are read,
// only the putting back of the "<z5>" marker, which runs always, is done.
#pragma once

#include "workbench/state.h"
#include "workbench/steps/restoration.h"

namespace lintrove {

// Reads the expression pairs; nothing yet.
void LoadExpressionPairs(Workbench& wb);

// At an asterisk of the extracted line: the first "<z5>" of `repair.line`
// becomes "*", the expression found and "*" ("**" while none is found).
void RestoreExpression(Workbench& wb, LineRepair& repair);

}  // namespace lintrove
