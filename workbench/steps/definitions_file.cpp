// Reading "Definiciones.txt": the item, a comma, the code, one row a line.
#include "workbench/steps/definitions_file.h"

namespace lintrove {

void LoadDefinitions(Workbench& wb) {
  constexpr int Number = 8;
  Platform& io = wb.io;
  State& state = wb.state;
  const Text name = state.filePath + "Definiciones.txt";
  if (io.fileExists(name)) {
    io.openFile(Number, name, FileMode::LineInput);
    state.definitionsLoaded = 0;
    while (!io.atEnd(Number)) {
      ++state.definitionsLoaded;
      state.definitions.at(state.definitionsLoaded, 1) = io.readItem(Number);
      if (io.atEnd(Number)) break;
      state.definitions.at(state.definitionsLoaded, 2) = io.readItem(Number);
    }
  }
  io.closeFile(Number);
}

}  // namespace lintrove
