// The placeholder table as the extraction step fills it: the items of each
// text (bracketed names, percent-style items, voice texts), their codes
// <a1>..<y9>, <a11>.., and "Definiciones.txt", which the later steps read back.
//
// Lookups go through `State::definitionIndex`, which gives the same row as a
// comparison with every row in order; it is rebuilt whenever it may be stale.
#pragma once

#include <string_view>

#include "workbench/state.h"

namespace lintrove {

// Records each new bracketed item of `workText` ("[" up to its "]", or to the
// end of the text) with a new code; a "[" beside another "[" ends the scan.
// The text itself is not changed.
void RecordBracketItems(Workbench& wb, std::string_view workText);

// Records each new percent-style item of `workText` ("%(" up to the end of the
// first ")s" after it, or to the end of the text) with a new code.
void RecordPercentItems(Workbench& wb, std::string_view workText);

// Replaces a voice text by its code, recording it when it is new. An empty
// text stays empty and records nothing.
void CodeVoiceText(Workbench& wb, Text& workText);

// Advances the code position (codeNumber, codeLetter, codeOffset) and gives
// the code it stands at, passing over any code that a row in use already holds.
Text NextDefinitionCode(Workbench& wb);

// Writes rows 1..definitionCount to file 8, one line each: the item, blanks to
// the next 14-column zone, ",          " and the code.
void SaveDefinitions(Workbench& wb);

// Builds the lookup index anew from rows 1..definitionCount. The extraction
// step calls it when it starts, since the preparation and correction steps
// load "Definiciones.txt" over the rows.
void rebuildDefinitionIndex(State& state);

}  // namespace lintrove
