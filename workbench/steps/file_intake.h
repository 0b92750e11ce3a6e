// File intake: the current file's name split into folder, base and
// extension, and several dropped files combined into one.
#pragma once

#include "workbench/state.h"

namespace lintrove {

// Sets filePath, fileBase and fileExt from nombrearchivo. "/" counts as the
// backslash does. Changes nothing else, prints nothing, opens no file.
void SplitFileName(Workbench& wb);

// Writes filePath + "TEXTOS.rpy" from the pending dropped files (which stay
// pending), listing them on the screen; see file_intake.cpp.
void CombineDropped(Workbench& wb);

}  // namespace lintrove
