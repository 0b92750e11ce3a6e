// File intake: the current file's name split into folder, base and
// extension, several dropped files combined into one, and the guard that
// keeps a step's work files off the user's own file.
#pragma once

#include <vector>

#include "workbench/state.h"

namespace lintrove {

// Sets filePath, fileBase and fileExt from nombrearchivo. "/" counts as the
// backslash does. Changes nothing else, prints nothing, opens no file.
void SplitFileName(Workbench& wb);

// Fails with 75 when one of `workFiles`, which a step is about to delete,
// empty or write, is `kept` itself: the same file under another case,
// another spelling of its path or a link. Called before the step changes
// anything, so the recovery follows with every file as it was.
void RefuseWorkFilesOver(const Text& kept, const std::vector<Text>& workFiles);

// Writes filePath + "TEXTOS.rpy" from the pending dropped files (which stay
// pending), listing them on the screen; see file_intake.cpp.
void CombineDropped(Workbench& wb);

}  // namespace lintrove
