// The frame of direct script extraction: the wait for the drop, the byte copy
// of the dropped scripts, the head of the new file, the scan and the
// finished screen.
//
// File 1 holds the concatenation, file 2 each dropped script while copying
// and then "NuevosTextos.rpy". Numbers 1 to 5 are closed only after the copy,
// so a number that an earlier step left open makes the first opening fail
// into the recovery.
#include "scripts/direct_extraction.h"

#include <span>

#include "scripts/dialogue_scanner.h"
#include "scripts/text_filters.h"
#include "workbench/flow.h"
#include "workbench/messages/common.h"
#include "workbench/messages/direct_extraction.h"
#include "workbench/steps/file_intake.h"

namespace lintrove {

namespace {

constexpr std::string_view Head = "translate spanish strings:\n\n";

// Empties (or creates) a file and opens it for byte access, which by itself
// would never shorten it.
void openEmptied(Platform& io, int number, const Text& name) {
  io.openFile(number, name, FileMode::Output);
  io.closeFile(number);
  io.openFile(number, name, FileMode::ByteAccess);
}

std::span<const ScreenText> reminder(int language) {
  switch (language) {
    case 1: return messages::ReminderSpanish;
    case 2: return messages::ReminderEnglish;
    case 3: return messages::ReminderPortuguese;
    case 4: return messages::ReminderItalian;
    default: return {};
  }
}

// Waits for a key, showing the count of dropped files once.
void waitForDrop(Workbench& wb) {
  Platform& io = wb.io;
  io.clearScreen();
  io.setCursor(2, 2);
  printMessage(wb, messages::ScriptsDropPrompt, LineEnd::Yes);
  io.readKey();  // one key typed ahead is taken away
  io.setColor(44);
  bool countShown = false;
  Text keyText;
  do {
    io.limitRate(10);
    if (const int dropped = io.droppedCount(); !countShown && dropped != 0) {
      io.setCursor(4, 2);
      printNumber(io, dropped, LineEnd::No);
      io.printText(messages::DroppedFilesWord, LineEnd::Yes);
      countShown = true;
    }
    keyText = io.readKey();
  } while (keyText.empty());
}

// Copies every existing dropped file, each followed by one line feed, into
// file 1, listing them. The concatenation itself copies as the empty file it
// is when the copy begins (just its line feed): copying it into itself would
// never reach its end.
void copyDropped(Workbench& wb, const Text& concatenation) {
  Platform& io = wb.io;
  const int count = io.droppedCount();
  for (int fileIndex = 1; fileIndex <= count; ++fileIndex) {
    const Text path = io.droppedPath(fileIndex);
    io.setColor(15);
    printNumber(io, fileIndex, LineEnd::No);
    io.printText(" ", LineEnd::No);
    if (!io.fileExists(path)) continue;
    io.setColor(2);
    io.printText(path, LineEnd::Yes);
    if (!sameFile(path, concatenation)) {
      io.openFile(2, path, FileMode::ByteAccess);
      for (;;) {
        const std::uint8_t byte = io.readByte(2);
        wb.state.inByte = byte;
        if (io.atEnd(2)) break;
        io.writeByte(1, byte);
      }
      io.closeFile(2);
    }
    io.writeByte(1, '\n');
  }
}

void showFinished(Workbench& wb) {
  Platform& io = wb.io;
  io.setCursor(4, 2);
  io.setColor(2);
  printMessage(wb, messages::FinishedWord, LineEnd::Yes);
  io.printText("", LineEnd::Yes);
  for (const auto& text : reminder(wb.state.language)) io.printText(text, LineEnd::Yes);
}

}  // namespace

void ExtractFromScripts(Workbench& wb) {
  Platform& io = wb.io;
  State& s = wb.state;

  waitForDrop(wb);
  s.scriptsDrop = io.dropNumber();
  s.nombrearchivo = io.droppedPath(1);
  if (s.nombrearchivo.empty()) io.restartProgram();

  io.clearScreen();
  SplitFileName(wb);
  const Text concatenation = s.filePath + "NuevosTextos.txt";
  const Text newFile = s.filePath + "NuevosTextos.rpy";
  // The new file is emptied after the copy: dropped itself (a translation
  // written by an earlier run), it would be lost. A concatenation left by a
  // run that stopped early is read as the empty file it becomes.
  KeepDroppedFiles(wb);
  RefuseWorkFilesOver(s, {newFile});
  openEmptied(io, 1, concatenation);
  copyDropped(wb, concatenation);
  io.closeFile(1);
  io.clearScreen();
  closeFilesOneToFive(io);

  if (io.fileExists(concatenation)) {
    io.openFile(1, concatenation, FileMode::ByteAccess);
    if (io.fileLength(1) == 0) {
      io.printText(messages::ScriptsEmptyFile, LineEnd::Yes);
      io.endRun();
    }
    openEmptied(io, 2, newFile);
    for (const char byte : Head) io.writeByte(2, static_cast<std::uint8_t>(byte));

    io.setColor(2);
    io.setCursor(1, 2);
    printMessage(wb, messages::ScriptsReading, LineEnd::Yes);
    io.setCursor(2, 2);
    printMessage(wb, messages::ScriptsSaving, LineEnd::Yes);
    io.setColor(7);
    SeenIndex seen(s);
    ScanScripts(wb, seen);
    showFinished(wb);
  } else {
    io.setCursor(2, 2);
    printMessage(wb, messages::ConcatenationMissing, LineEnd::Yes);
  }

  closeFilesOneToFive(io);
  io.deleteFiles(concatenation);
  io.waitKey();
}

}  // namespace lintrove
