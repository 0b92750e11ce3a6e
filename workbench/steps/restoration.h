// Markup restoration: the routines that put back, in one translated line, the
// markup that preparation replaced by markers and codes, and a parenthesis of
// the extracted text that the translation lost.
//
// They work on a LineRepair that the correction step sets up for each line;
// positions in it are 1-based and not limited to 16 bits.
#pragma once

#include <cstdint>

#include "platform/text.h"
#include "workbench/state.h"

namespace lintrove {

// The work values of one line's repair, shared by the restorers.
struct LineRepair {
  Text line;        // the translated line being repaired
  Text sourceLine;  // the same text as extracted (its line of "E1")
  // A position of `line` (at a "<") during the placeholder passes, a position
  // of `sourceLine` (at a "(", ")" or "*") afterwards.
  std::int64_t loopJ = 0;
  // Where the walk over the brace tags of `sourceLine` stands: the "}" of the
  // last tag used or passed over; 0 before the first. Only moves forward.
  std::int64_t tagPos = 0;
  // One past the closing "*" of the expression taken last (expressions.h).
  std::int64_t starEnd = 0;
  Text markup;           // the brace tag or expression being put back
  bool changed = false;  // a marker or code was replaced in this pass
};

// At the "<" of `repair.line` at `repair.loopJ`: drops the blanks inside the
// marker or code it opens ("<  z9 >" becomes "<z9>"), or else one blank after
// it and one before the next ">", then puts back the first occurrence of each
// marker ("<z9>" takes the next brace tag of the source, skipping {i}, {/i},
// {b} and {/b}, once every spread "<z9>" of the line is mended) and of each
// code of table rows 1 to definitionsLoaded with a non-empty code. Sets
// `changed` when it replaced something; when nothing has been replaced in this
// pass it steps `loopJ` over the byte after the "<".
// Brings `state.placeholderIndex` up to date with the table first.
void RestorePlaceholders(State& state, LineRepair& repair);

// At position 1 of the source (which begins with "("): puts "(" in front of a
// line that does not begin with one.
void RestoreOpenParen(LineRepair& repair);

// Adds ")" at the end of a line that holds none when the first ")" of the
// source is its second-to-last byte.
void RestoreCloseParen(LineRepair& repair);

}  // namespace lintrove
