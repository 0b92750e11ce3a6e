// Expressions between asterisks: the pairs of "Expresiones.txt" and the work
// file "EXP" that the correction step uses when no preparation has run since
// the start, and the putting back of the "<z5>" marker, which runs always.
//
// "Expresiones.txt" is read from the current working folder, not from the
// script's: items two at a time (an expression, then its replacement), so
// the plain form is one «expression,replacement» pair a line.
#pragma once

#include "platform/text.h"
#include "workbench/state.h"
#include "workbench/steps/restoration.h"

namespace lintrove {

// The correction step's expression branch, run once per correction before the
// placeholder table is reloaded, only while expressionSwitch is not "1".
// When "Expresiones.txt" exists its pairs go to rows 1.. of `expressions`
// (columns 1 and 2) until its end, or up to a row whose expression is empty,
// which still counts in `expressionCount`; an item missing at the end fails
// with InputPastEnd. When nombrearchivo + "EXP" exists its lines go to
// column 2 of rows 1..seenCount of `seenTable`, and it is rewritten with each
// entry alone on its line, so reading it again gives the same entries; an
// "EXP" without lines is deleted.
void LoadExpressionPairs(Workbench& wb);

// At the "*" of `repair.sourceLine` at `repair.loopJ` (with `repair.markup`
// empty), in ascending order for each line (`repair.starEnd` 0 at the first):
// while expressionSwitch is not "1", an asterisk past `starEnd` opens an
// expression running to the next "*" (or the end of the line), which the
// pairs may replace (LookupExpression, when "Expresiones.txt" exists), or
// else the first row of `seenTable` holding it in column 1 (its column 2);
// an asterisk at or before `starEnd` does nothing at all. Then, whatever the
// switch, the first "<z5>" of `repair.line` becomes "*", the expression and
// "*" (just "**" while the switch is "1"). Leaves `loopJ` as it found it.
void RestoreExpression(Workbench& wb, LineRepair& repair);

// Compares `markup` with column 1 of rows 1..expressionCount in order, and
// at each match takes column 2 of that row; every row is compared, so
// replacements chain («a,b» then «b,c» turn «a» into «c»).
void LookupExpression(const State& state, Text& markup);

}  // namespace lintrove
