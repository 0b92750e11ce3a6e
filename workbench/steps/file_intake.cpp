// File intake: the split of the current file's name, the files dropped for
// the current file, the guard that keeps work files off them, and the
// combining of several dropped files into one file beside the first of them.
#include "workbench/steps/file_intake.h"

#include <algorithm>
#include <array>

#include "platform/files.h"
#include "workbench/flow.h"

namespace lintrove {

namespace {

// The combined file is written under this name and opened afterwards as
// CombinedFileName; the file layer matches names without regard to case.
constexpr std::string_view CombinedName = "TEXTOS.rpy";
constexpr std::string_view SkippedLineMark = "# TODO:";
// Every work file that the steps name after the current file.
constexpr std::array<std::string_view, 7> WorkFileSuffixes = {"E",   "E1", "E2", "EE",
                                                              "EXP", "S",  "X"};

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

void TakeDroppedFile(Workbench& wb) {
  State& state = wb.state;
  state.nombrearchivo = wb.io.nextDroppedPath();
  state.droppedFiles.clear();
  if (!state.nombrearchivo.empty()) state.droppedFiles.push_back(state.nombrearchivo);
}

void KeepDroppedFiles(Workbench& wb) {
  std::vector<Text>& dropped = wb.state.droppedFiles;
  dropped.clear();
  const int count = wb.io.droppedCount();
  for (int dropIndex = 1; dropIndex <= count; ++dropIndex) {
    dropped.push_back(wb.io.droppedPath(dropIndex));
  }
}

void RefuseWorkFilesOver(const State& state, const std::vector<Text>& workFiles) {
  for (const Text& workFile : workFiles) {
    const auto reaches = [&workFile](const Text& kept) { return sameFileOrName(workFile, kept); };
    if (reaches(state.nombrearchivo) || std::ranges::any_of(state.droppedFiles, reaches)) {
      throw Failure(ErrorNumber::PathFileAccessError, workFile);
    }
  }
}

void CombineDropped(Workbench& wb) {
  Platform& io = wb.io;
  State& state = wb.state;
  state.nombrearchivo = io.droppedPath(1);
  SplitFileName(wb);
  const Text combined = state.filePath + Text(CombinedName);

  KeepDroppedFiles(wb);
  // The chain goes on with the combined file: it empties that file, writes
  // the table beside it and writes or deletes the work files named after it.
  // Were one of them a dropped file, that file would be lost (and a dropped
  // file named like the combined one in another case may be taken for it).
  // Stop before touching anything.
  std::vector<Text> chainFiles = {combined, state.filePath + "Definiciones.txt"};
  for (const std::string_view suffix : WorkFileSuffixes) {
    chainFiles.push_back(combined + Text(suffix));
  }
  RefuseWorkFilesOver(state, chainFiles);
  // A leftover "TEXTOS.rpy" beside a user's "Textos.rpy" or "TEXTOS.RPY": the
  // combination would be written into one and the chain would open the
  // other, translate the user's file instead of the drop and delete it at
  // its end. Stop while every file is as it was.
  if (entriesInAnyCase(state.filePath + Text(CombinedFileName)) > 1) {
    throw Failure(ErrorNumber::PathFileAccessError, combined);
  }

  // Numbers 1 and 2 are not closed first: one left open by a step that
  // stopped early makes its opening fail, which ends in the recovery.
  io.openFile(1, combined, FileMode::Output);
  // The paths as kept: the files copied are the files just checked.
  int dropIndex = 0;
  for (const Text& line : state.droppedFiles) {
    ++dropIndex;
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
