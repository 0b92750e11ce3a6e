// The preparation step: "E" is rewritten so that its markup survives a
// translation tool. Percent signs, "\n", text tags in braces and the bracketed
// names of the placeholder table become protection markers or codes; the
// correction step turns them back.
//
// Markers: "~" for "%", "<z>" for backslash-n, "<z1>".."<z4>" for {i} {/i} {b}
// {/b}, "<z9>" for any other brace tag, and a name's DefinitionCode for a
// bracketed name that the table holds. Text that already looks like a marker
// passes unchanged and cannot be told from one afterwards.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "workbench/state.h"

namespace lintrove {

// The bracketed names of the placeholder table, for the look-up of the name
// stage: for each name in column 1 the code in column 2 of the first row that
// holds it, as a search of the rows in order would find. A row with an empty
// code (a "Definiciones.txt" cut short before it) counts as no row: its name
// would become nothing, and nothing could bring it back.
class NameIndex {
 public:
  NameIndex() = default;
  // Rows 1 to `rowCount` of `definitions`.
  NameIndex(const TextTable& definitions, std::int64_t rowCount);

  // The code of the first row whose item equals `name` byte for byte, or
  // nullptr when no row holds it.
  const Text* find(std::string_view name) const;

 private:
  std::unordered_map<Text, Text> codes_;
};

// One line of "E" rewritten in three stages, each on what the one before left:
//  1. "%" -> "~", "\n" -> "<z>", "{i}" -> "<z1>", "{/i}" -> "<z2>",
//     "{b}" -> "<z3>", "{/b}" -> "<z4>", each pattern everywhere, in this order;
//  2. a "{" whose next brace is a "}" makes that tag "<z9>" (a "{" that meets
//     another "{" first, or the end, stays);
//  3. a "[" with no "[" beside it starts a name up to the next "]" (or the end,
//     and then a "]" is added); a name the index holds becomes its code.
// Stages 2 and 3 look only at the positions up to the line's length at the
// start of the stage, counted in the line as rewritten so far, so text pushed
// past that length by a longer replacement is not looked at.
Text protectMarkup(std::string_view line, const NameIndex& names);

// The step: "E" -> "EE" line by line through protectMarkup, then "EE" takes
// the place of "E" and `lineNo` holds the number of lines written. Loads
// "Definiciones.txt" first. With no "E" it shows "No existe ...", with an
// empty one "Archivo vacio", waits for a key and returns. Outside the chain
// (menuChoice != 1) it ends with the finished word on row 4 and a key wait.
void PrepareText(Workbench& wb);

}  // namespace lintrove
