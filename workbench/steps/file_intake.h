// File intake: the current file's name split into folder, base and
// extension, several dropped files combined into one, and the guard that
// keeps a step's work files off the user's own file.
#pragma once

#include <string_view>
#include <vector>

#include "workbench/state.h"

namespace lintrove {

// Sets filePath, fileBase and fileExt from nombrearchivo. "/" counts as the
// backslash does. Changes nothing else, prints nothing, opens no file.
void SplitFileName(Workbench& wb);

// Makes the next dropped path the current file and the one file dropped for
// it (none when nothing is pending). Fetching the last path finishes a drop.
void TakeDroppedFile(Workbench& wb);

// Keeps every pending dropped path as the files dropped for the current
// file; the drop stays pending.
void KeepDroppedFiles(Workbench& wb);

// Fails with 75 when one of `workFiles`, which a step is about to delete,
// empty or write, may be the current file or one of the files dropped for
// it: the same file under another case, another spelling of its path or a
// link, or a name of the same folder that differs only in case (the file
// layer may take either for the other). Called before the step changes
// anything, so the recovery follows with every file as it was.
void RefuseWorkFilesOver(const State& state, const std::vector<Text>& workFiles);

// The name under which the chain opens the combined file, which is written
// as "TEXTOS.rpy"; the file layer takes them for one file.
inline constexpr std::string_view CombinedFileName = "Textos.rpy";

// Writes filePath + "TEXTOS.rpy" from the pending dropped files (which stay
// pending), listing them on the screen; see file_intake.cpp. Refused (75)
// when the folder already holds that name in more than one case.
void CombineDropped(Workbench& wb);

}  // namespace lintrove
