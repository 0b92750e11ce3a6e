// The facade the logic calls: each operation checks for a window close, then
// works on the shared screen model, input queue or file table, and leaves
// only the window, the clock and the link to the backend.
//
// Waits sleep in slices of at most 9 ms and look at the close flag after
// each, so closing the window ends a pause or a key wait at once. Written
// files are flushed before every wait, so whatever a step has written is on
// disk while the user looks at the screen.
#include "platform/platform.h"

#include <algorithm>
#include <string>

#include "platform/cp437.h"

namespace lintrove {

namespace {

constexpr std::int64_t SliceMs = 9;
constexpr std::int64_t BellPauseMs = 250;
constexpr char Bell = 7;

}  // namespace

Platform::Platform(Backend& backend) : backend_(backend) { backend_.attach(*this); }

void Platform::sleepSliced(std::int64_t ms) {
  const std::int64_t deadline = backend_.nowMs() + ms;
  for (std::int64_t now = backend_.nowMs(); now < deadline; now = backend_.nowMs()) {
    backend_.sleepMs(std::min(SliceMs, deadline - now));
    checkClosed();
  }
}

void Platform::openScreen() {
  checkClosed();
  backend_.openScreen();
}

void Platform::waitForWindow() {
  checkClosed();
  backend_.waitForWindow();
  checkClosed();
}

void Platform::setTitle(std::string_view title) {
  checkClosed();
  backend_.setTitle(title);
}

void Platform::clearScreen() {
  checkClosed();
  {
    const std::lock_guard lock(screenMutex_);
    screen_.clear();
  }
  backend_.screenChanged();
}

void Platform::setCursor(int row, int column) {
  checkClosed();
  {
    const std::lock_guard lock(screenMutex_);
    screen_.setCursor(row, column);
  }
  backend_.screenChanged();
}

void Platform::setColor(int colour) {
  checkClosed();
  {
    const std::lock_guard lock(screenMutex_);
    screen_.setColor(colour);
  }
  backend_.screenChanged();
}

void Platform::printText(std::string_view text, LineEnd end) {
  checkClosed();
  // Each byte 7 splits the text: the part before it shows, then the pause.
  for (auto bell = text.find(Bell); bell != std::string_view::npos; bell = text.find(Bell)) {
    {
      const std::lock_guard lock(screenMutex_);
      screen_.print(text.substr(0, bell), LineEnd::No);
    }
    backend_.screenChanged();
    pauseMs(BellPauseMs);
    text.remove_prefix(bell + 1);
  }
  {
    const std::lock_guard lock(screenMutex_);
    screen_.print(text, end);
  }
  backend_.screenChanged();
}

TextScreen Platform::screen() const {
  const std::lock_guard lock(screenMutex_);
  return screen_;
}

Text Platform::readKey() {
  checkClosed();
  return input_.readKey();
}

void Platform::clearKeys() {
  checkClosed();
  input_.clearKeys();
}

void Platform::waitKey() {
  checkClosed();
  files_.flushAll();
  // Counting key downs rather than looking at the buffer lets a modifier end
  // the wait, and ignores what was already waiting.
  const std::uint64_t before = input_.keyDownCount();
  while (input_.keyDownCount() == before) {
    backend_.sleepMs(SliceMs);
    checkClosed();
  }
}

void Platform::acceptDrops() {
  checkClosed();
  input_.acceptDrops();
}

int Platform::droppedCount() {
  checkClosed();
  return input_.droppedCount();
}

Text Platform::droppedPath(int index) {
  checkClosed();
  return input_.droppedPath(index);
}

Text Platform::nextDroppedPath() {
  checkClosed();
  return input_.nextDroppedPath();
}

void Platform::finishDrop() {
  checkClosed();
  input_.finishDrop();
}

std::uint64_t Platform::dropNumber() {
  checkClosed();
  return input_.dropNumber();
}

void Platform::finishDropIfStill(std::uint64_t dropNumber) {
  checkClosed();
  input_.finishDropIfStill(dropNumber);
}

void Platform::pauseSeconds(int seconds) {
  pauseMs(static_cast<std::int64_t>(seconds) * 1000);
}

void Platform::limitRate(int passesPerSecond) {
  checkClosed();
  if (passesPerSecond <= 0) {
    throw Failure(ErrorNumber::IllegalFunctionCall, "rate " + std::to_string(passesPerSecond));
  }
  files_.flushAll();
  // The first call only starts the clock: there is no earlier pass to space
  // this one from.
  if (lastPassMs_ >= 0) {
    const std::int64_t periodMs = 1000 / passesPerSecond;
    const std::int64_t waitMs = lastPassMs_ + periodMs - backend_.nowMs();
    if (waitMs > 0) sleepSliced(waitMs);
  }
  lastPassMs_ = backend_.nowMs();
}

void Platform::pauseMs(std::int64_t ms) {
  checkClosed();
  files_.flushAll();
  sleepSliced(ms);
}

void Platform::openFile(int number, std::string_view name, FileMode mode) {
  checkClosed();
  files_.open(number, name, mode);
}

void Platform::closeFile(int number) {
  checkClosed();
  files_.close(number);
}

void Platform::closeAllFiles() noexcept { files_.closeAll(); }

void Platform::settleFiles() noexcept { files_.settleAll(); }

std::int64_t Platform::fileLength(int number) {
  checkClosed();
  return files_.length(number);
}

Text Platform::readLine(int number) {
  checkClosed();
  return files_.readLine(number);
}

Text Platform::readItem(int number) {
  checkClosed();
  return files_.readItem(number);
}

LineItem Platform::readLineItem(int number) {
  checkClosed();
  return files_.readLineItem(number);
}

void Platform::writeLine(int number, std::string_view text) {
  checkClosed();
  files_.writeLine(number, text);
}

bool Platform::fileExists(std::string_view name) {
  checkClosed();
  return lintrove::fileExists(name);
}

void Platform::deleteFiles(std::string_view name) {
  checkClosed();
  lintrove::deleteFiles(name);
}

void Platform::renameFile(std::string_view from, std::string_view to) {
  checkClosed();
  lintrove::renameFile(from, to);
}

void Platform::openLink(std::string_view url) {
  checkClosed();
  backend_.openLink(url);
  // A close pressed while the opener ran takes effect now that it has ended.
  checkClosed();
}

void Platform::endRun() {
  checkClosed();
  files_.closeAll();
  static constexpr ScreenText Prompt = "Press any key to continue";
  {
    const std::lock_guard lock(screenMutex_);
    screen_.setCursor(TextScreen::Rows, 1);
    screen_.print(std::string(TextScreen::Columns, ' '), LineEnd::No);
    screen_.setCursor(TextScreen::Rows, 1);
    screen_.print(Prompt, LineEnd::No);
  }
  backend_.screenChanged();
  input_.clearKeys();
  // Only a key that gives a character ends the run; a modifier adds nothing
  // to the buffer, so it is passed over.
  for (;;) {
    backend_.sleepMs(SliceMs);
    checkClosed();
    if (!input_.readKey().empty()) throw RunEnded{0};
  }
}

void Platform::restartProgram() {
  checkClosed();
  throw RestartRequested{};
}

}  // namespace lintrove
