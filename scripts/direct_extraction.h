// Direct script extraction: dropped game scripts become a new translation file.
#pragma once

#include "workbench/state.h"

namespace lintrove {

// One run of the extraction; returns to its caller when it has finished.
void ExtractFromScripts(Workbench& wb);

}  // namespace lintrove
