// Change of extensions: see extensions.h. A failure stops the step where it
// happens; what was deleted before it stays deleted.
#include "workbench/steps/extensions.h"

#include <array>
#include <string_view>
#include <vector>

#include "workbench/flow.h"
#include "workbench/steps/file_intake.h"

namespace lintrove {

namespace {

constexpr std::array<std::string_view, 5> DeletedSuffixes = {"E", "E1", "X", "EE", "E2"};

}  // namespace

void ChangeExtensions(Workbench& wb) {
  Platform& io = wb.io;
  closeFilesOneToFive(io);
  io.setColor(7);

  const Text& script = wb.state.nombrearchivo;
  const Text merged = script + "S";
  if (!io.fileExists(merged)) return;
  // The script is deleted to make room for "S": were "S" a link to it, the
  // script would be gone and "S" left pointing at nothing.
  std::vector<Text> workFiles = {merged};
  for (const std::string_view suffix : DeletedSuffixes) workFiles.push_back(script + Text(suffix));
  RefuseWorkFilesOver(wb.state, workFiles);
  for (const std::string_view suffix : DeletedSuffixes) {
    const Text workFile = script + Text(suffix);
    if (io.fileExists(workFile)) io.deleteFiles(workFile);
  }
  // Not tested first: a script moved away is a failure, and "S" keeps its
  // work-file name for the user to see.
  io.deleteFiles(script);
  io.renameFile(merged, script);
}

}  // namespace lintrove
