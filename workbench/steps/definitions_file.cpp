// Reading "Definiciones.txt": the item, a comma, the code, one row a line.
#include "workbench/steps/definitions_file.h"

#include <utility>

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
      const std::int64_t row = ++state.definitionsLoaded;
      LineItem item = io.readLineItem(Number);
      state.definitions.at(row, 1) = std::move(item.text);
      // A line cut after its name, or an empty one, gives a row without a
      // code; it never takes the items of the next line, which would shift
      // every later row by one item.
      Text code;
      if (!item.endsLine && !io.atEnd(Number)) {
        item = io.readLineItem(Number);
        code = std::move(item.text);
        // Items after the code belong to no row.
        while (!item.endsLine && !io.atEnd(Number)) item = io.readLineItem(Number);
      }
      state.definitions.at(row, 2) = std::move(code);
    }
  }
  io.closeFile(Number);
}

}  // namespace lintrove
