// The split and join of parts; both copy line by line as a stream.
#include "workbench/steps/parts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "workbench/flow.h"
#include "workbench/steps/file_intake.h"

namespace lintrove {

namespace {

constexpr std::int64_t LinesPerPart = 5000;
constexpr int WorkFileNumber = 1;
constexpr int PartFileNumber = 2;

// "Texto 1.txt": the number text puts one blank before the digits.
Text partName(std::int64_t partNumber) {
  return "Texto" + numberText(partNumber) + ".txt";
}

// Deletes the parts above `lastWritten` while they follow on without a gap.
void deleteStaleParts(Workbench& wb, std::int64_t lastWritten) {
  for (std::int64_t partNumber = lastWritten + 1;; ++partNumber) {
    const Text name = wb.state.filePath + partName(partNumber);
    if (!wb.io.fileExists(name)) return;
    wb.io.deleteFiles(name);
  }
}

// The parts a split of "E" writes, one for every 5000 lines read as the
// split reads them, and at least part 1 (an empty "E" still opens it); then
// the parts of an earlier, longer split that it deletes.
std::vector<Text> partsTouched(Workbench& wb, const Text& workName) {
  Platform& io = wb.io;
  const std::int64_t lines = countLines(io, WorkFileNumber, workName);
  const std::int64_t written = std::max<std::int64_t>(1, (lines + LinesPerPart - 1) / LinesPerPart);

  std::vector<Text> names;
  for (std::int64_t partNumber = 1;; ++partNumber) {
    Text name = wb.state.filePath + partName(partNumber);
    if (partNumber > written && !io.fileExists(name)) return names;
    names.push_back(std::move(name));
  }
}

}  // namespace

void SplitText(Workbench& wb) {
  Platform& io = wb.io;
  SplitFileName(wb);
  const State& state = wb.state;
  const Text workName = state.nombrearchivo + "E";
  std::int64_t partNumber = 0;
  if (io.fileExists(workName)) {
    // A script named "Texto 1.txt" would be written over, or deleted as a
    // part left by an earlier split.
    RefuseWorkFilesOver(state, partsTouched(wb, workName));
    std::int64_t partLine = 0;
    io.openFile(WorkFileNumber, workName, FileMode::LineInput);
    for (;;) {
      ++partLine;
      if (partLine > LinesPerPart) {
        partLine = 1;
        io.closeFile(PartFileNumber);
      }
      if (partLine == 1) {
        ++partNumber;
        const Text name = state.filePath + partName(partNumber);
        io.openFile(PartFileNumber, name, FileMode::Output);
        io.printText(name, LineEnd::Yes);
      }
      // The end is tested after the copy, so "E" is read at least once and
      // 5000·k lines give k parts and no empty one.
      io.writeLine(PartFileNumber, io.readLine(WorkFileNumber));
      if (io.atEnd(WorkFileNumber)) break;
    }
  }
  io.closeFile(PartFileNumber);
  io.closeFile(WorkFileNumber);
  // A join takes every consecutive part from 1: an earlier, longer split's
  // higher parts would pair later lines of the merge with the wrong texts.
  if (partNumber > 0) deleteStaleParts(wb, partNumber);
}

void JoinParts(Workbench& wb) {
  Platform& io = wb.io;
  SplitFileName(wb);
  const State& state = wb.state;
  const Text workName = state.nombrearchivo + "E";
  std::int64_t partNumber = 1;
  Text name = state.filePath + partName(partNumber);
  if (!io.fileExists(name)) return;

  RefuseWorkFilesOver(state, {workName});
  io.deleteFiles(workName);
  io.openFile(WorkFileNumber, workName, FileMode::Output);
  while (io.fileExists(name)) {
    io.openFile(PartFileNumber, name, FileMode::LineInput);
    io.printText(name, LineEnd::Yes);
    do {
      io.writeLine(WorkFileNumber, io.readLine(PartFileNumber));
    } while (!io.atEnd(PartFileNumber));
    io.closeFile(PartFileNumber);
    ++partNumber;
    name = state.filePath + partName(partNumber);
  }
  io.closeFile(PartFileNumber);
  io.closeFile(WorkFileNumber);
}

}  // namespace lintrove
