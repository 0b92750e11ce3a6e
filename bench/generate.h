// Large, realistic inputs for the benchmarks: Ren'Py translation files and
// game scripts of a chosen number of lines, the same bytes for the same
// arguments on every run.
#pragma once

#include <cstdint>
#include <string>

namespace lintrove::bench {

// A translation file of about `lines` lines (CR LF ends): dialogue blocks
// with their "# " comment line above the dialogue line, voice lines, a
// strings section of "old"/"new" pairs, and texts holding tags, "\n", "%",
// percent items, bracketed names, escaped quotes, non-ASCII letters and,
// now and then, a string that runs over several lines. The bracketed names,
// percent items and voice files come from small fixed sets, so the
// placeholder table stays well inside its 20,000 rows at any size.
std::string translationFile(std::int64_t lines);

// A game script of about `lines` lines (LF ends): labels, scene and play
// statements, dialogue and narration, menus, renpy.input prompts and
// assignments. About every second line holds a dialogue text; with
// `distinctTexts` > 0 the texts repeat after that many, else each is new.
std::string gameScript(std::int64_t lines, std::int64_t distinctTexts = 0);

}  // namespace lintrove::bench
