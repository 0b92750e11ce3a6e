// Placeholder until direct script extraction is built: returns at once.
#include "scripts/direct_extraction.h"

namespace lintrove {

void ExtractFromScripts(Workbench&) {}

}  // namespace lintrove
