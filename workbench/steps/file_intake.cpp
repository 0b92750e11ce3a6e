// File intake: the split of the current file's name, and the combining of
// several dropped files into one file beside the first of them.
#include "workbench/steps/file_intake.h"

#include <algorithm>

#include "platform/files.h"
#include "workbench/flow.h"

namespace lintrove {

namespace {

// The combined file is written under this name and opened afterwards as
// "Textos.rpy"; the file layer matches names without regard to case.
constexpr std::string_view CombinedName = "TEXTOS.rpy";
constexpr std::string_view SkippedLineMark = "# TODO:";

}  // namespace

void SplitFileName(Workbench& wb) {
  State& state = wb.state;
  const Text& name = state.nombrearchivo;
  // Both searches start at the second-to-last character: the last one is
  // never taken, so a trailing separator or dot does not end the search.
  const auto lastTested = static_cast<std::int64_t>(name.size()) - 1;
  const std::int64_t separator =
      std::max(instrRev(lastTested, name, "\\"), instrRev(lastTested, name, "/"));
  // No separator: an empty folder, so names built on it land in the current folder.
  state.filePath = left(name, separator);

  const std::int64_t dot = instrRev(lastTested, name, ".");
  if (dot == 0) {
    state.fileBase = name;
    state.fileExt.clear();
    return;
  }
  // The dot may be a folder's when the file name has none; nothing reads
  // fileBase or fileExt, so the path is split there all the same.
  state.fileBase = left(name, dot - 1);
  state.fileExt = mid(name, dot);
}

void RefuseWorkFilesOver(const Text& kept, const std::vector<Text>& workFiles) {
  for (const Text& workFile : workFiles) {
    if (sameFile(workFile, kept)) throw Failure(ErrorNumber::PathFileAccessError, workFile);
  }
}

void CombineDropped(Workbench& wb) {
  Platform& io = wb.io;
  State& state = wb.state;
  state.nombrearchivo = io.droppedPath(1);
  SplitFileName(wb);
  const Text combined = state.filePath + Text(CombinedName);

  const int count = io.droppedCount();
  // Opening the combined file empties it; were it one of the dropped files,
  // that file would be lost before it is read. Stop before touching anything.
  for (int dropIndex = 1; dropIndex <= count; ++dropIndex) {
    RefuseWorkFilesOver(io.droppedPath(dropIndex), {combined});
  }

  // Numbers 1 and 2 are not closed first: one left open by a step that
  // stopped early makes its opening fail, which ends in the recovery.
  io.openFile(1, combined, FileMode::Output);
  for (int dropIndex = 1; dropIndex <= count; ++dropIndex) {
    const Text line = io.droppedPath(dropIndex);
    io.setColor(15);
    printNumber(io, dropIndex, LineEnd::No);
    io.printText("  ", LineEnd::No);
    // A folder, or a file removed since the drop, adds nothing; the next
    // number follows on the same row.
    if (!io.fileExists(line)) continue;

    io.setColor(2);
    io.printText(line, LineEnd::Yes);
    io.openFile(2, line, FileMode::LineInput);
    // The end is tested after each line, so an empty file's first read fails.
    do {
      const Text dropLine = io.readLine(2);
      if (instr(dropLine, SkippedLineMark) == 0) io.writeLine(1, dropLine);
    } while (!io.atEnd(2));
    io.closeFile(2);
  }
  io.closeFile(1);
}

}  // namespace lintrove
