// Files by number, and the name operations (exists, delete, rename).
//
// A file is opened under a number 1-255 in one of three modes; opening a
// number that is still open fails. Names are matched without regard to case,
// as on the file system the tool's users know: when the exact name does not
// exist, an existing file (or folder on the way) of the same name in another
// case is used, so "TEXTOS.rpy" written and "Textos.rpy" opened are one file.
//
// Writes are buffered; `flushAll` (called by the platform at every key wait
// and pause), closing, and opening any file put them on disk. A write that
// fails is reported once: the bytes it could not put on disk are dropped, and
// the file stays as far as it reached the disk.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace lintrove {

enum class FileMode {
  // Read and write at a current position; a missing file is created empty and
  // an existing one is never shortened. readLine ends lines at LF only. A file
  // that may not be written is opened for reading only, and a write to it
  // fails (PathFileAccessError) at that write. An existing file is reached
  // through a link; a missing one is never created through a dangling link
  // (PathFileAccessError).
  ByteAccess,
  // Read lines or items; the file must exist. CR, LF, CR LF and LF CR end a
  // line, and a byte 26 ends the data.
  LineInput,
  // Write lines; the file is created, or emptied when it exists. A symbolic
  // link under the name is not followed: the open fails (PathFileAccessError)
  // and neither the link nor the file behind it changes.
  Output,
};

// An item of a line-input file, and whether it was the last of its line: a
// line end or the end of the data came after it, not a comma.
struct LineItem {
  Text text;
  bool endsLine = false;
};

// One open file. It keeps one window of the file's bytes in memory: reads
// are served from it and writes land in it until it must move. Defined here
// so that a byte read or written inside the window, the one operation that
// runs once per byte of a file, is an inline compare and a load or store;
// everything else is in files.cpp.
class OpenFile {
 public:
  static constexpr std::int64_t WindowBytes = 256 * 1024;

  OpenFile(std::string_view name, FileMode mode);
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  FileMode mode() const { return mode_; }
  const std::string& name() const { return name_; }

  // Writes the changed part of the window to disk. When that fails, what
  // did not reach the disk is dropped, so the failure is not met again.
  void flush();
  std::int64_t length();
  bool atEnd() {
    switch (mode_) {
      case FileMode::ByteAccess:
        return endMet_;
      case FileMode::LineInput:
        return peekData() < 0;
      case FileMode::Output:
        return true;
    }
    return true;
  }
  Text readLine();
  LineItem readItem();
  void write(std::string_view bytes);
  std::uint8_t readByte() {
    const std::int64_t offset = position_ - windowStart_;
    // One unsigned compare: a position before the window wraps to a huge offset.
    if (static_cast<std::uint64_t>(offset) >= static_cast<std::uint64_t>(windowFill_)) {
      return readByteOutsideWindow();
    }
    ++position_;
    endMet_ = false;
    return static_cast<std::uint8_t>(window_[static_cast<std::size_t>(offset)]);
  }
  void writeByte(std::uint8_t byte) {
    const std::int64_t offset = position_ - windowStart_;
    // Within the window or just past its fill, as `write` of one byte; the
    // rest, and the failure of a file opened for reading only, is left to it.
    if (static_cast<std::uint64_t>(offset) > static_cast<std::uint64_t>(windowFill_) ||
        offset == WindowBytes || !writable_) {
      const char c = static_cast<char>(byte);
      write(std::string_view(&c, 1));
      return;
    }
    dirtyBegin_ = std::min(dirtyBegin_, offset);
    dirtyEnd_ = std::max(dirtyEnd_, offset + 1);
    windowFill_ = std::max(windowFill_, offset + 1);
    ++position_;
    // Last: a store through char may alias every member, which would make
    // the compiler load them again after it.
    window_[static_cast<std::size_t>(offset)] = static_cast<char>(byte);
  }

 private:
  std::int64_t windowEnd() const { return windowStart_ + windowFill_; }
  // Makes the window hold the byte at `offset`; false when the file has none.
  bool load(std::int64_t offset) {
    if (offset >= windowStart_ && offset < windowEnd()) return true;
    return reload(offset);
  }
  bool reload(std::int64_t offset);
  // The byte at the position, or -1 at the end of the file.
  int peek();
  // As peek, with a byte 26 as the end of the data (line input).
  int peekData();
  std::uint8_t readByteOutsideWindow();
  // Moves the position to the first stop byte, or the end of the file,
  // appending the bytes passed over to `out` when given. `find` gives the
  // first stop within a span of the window, or the span's end.
  template <class Find>
  void scan(Text* out, Find find);
  // As scan, with the stop bytes those that `stop` accepts.
  template <class Stop>
  void scanUntil(Text* out, Stop stop);
  // Passes a CR, LF, CR LF or LF CR at the position.
  void skipLineEnd();
  Text readLineInput();
  Text readByteAccessLine();
  void requireData();

  std::string name_;  // as given, for failures
  FileMode mode_;
  int descriptor_ = -1;
  std::unique_ptr<char[]> window_;
  std::int64_t windowStart_ = 0;  // file offset of window_[0]
  std::int64_t windowFill_ = 0;   // bytes of the window that hold file data
  // Fewer than WindowBytes filled means the window reaches the end of the
  // file, so a write just past its fill appends to the file.

  // The changed bytes of the window, [begin, end); nothing changed is
  // begin WindowBytes and end 0, so a change widens it by a min and a max.
  std::int64_t dirtyBegin_ = WindowBytes;
  std::int64_t dirtyEnd_ = 0;
  std::int64_t position_ = 0;
  bool endMet_ = false;  // byte access: the last read met the end
  bool writable_ = true;  // byte access: false when opened for reading only
};

class FileTable {
 public:
  static constexpr int MaxNumber = 255;

  FileTable();
  ~FileTable();
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;

  // Failures: BadFileNameOrNumber (number outside 1-255, or an empty name),
  // FileAlreadyOpen, FileNotFound (LineInput of a missing file),
  // PathFileAccessError (a folder, or a file that cannot be opened in that
  // mode), PathNotFound (a folder on the way is missing).
  void open(int number, std::string_view name, FileMode mode);
  // Closing a number that is not open does nothing; a number outside 1-255
  // fails with BadFileNameOrNumber.
  void close(int number);
  void closeAll() noexcept;
  // Flushes every file; every file is tried, and the first failure is
  // thrown once all have been.
  void flushAll();
  // As flushAll, but a write that fails is dropped without a report: for the
  // recovery, whose one failure has already been reported.
  void settleAll() noexcept;
  bool isOpen(int number) const;

  // The length in bytes (buffered writes included).
  std::int64_t length(int number);
  // LineInput: true as soon as the position reaches the end of the data (the
  // length, or a byte 26). ByteAccess: true only after a read has met the end.
  // Output: always true.
  bool atEnd(int number) { return openOf(number).atEnd(); }
  // LineInput: up to CR, LF, CR LF or LF CR; no data left -> InputPastEnd.
  // ByteAccess: up to LF, one CR before it removed; a last line without LF is
  // the rest of the file and sets the end; after a line whose LF is followed by
  // at most 2 more bytes those bytes are skipped and the end is set; a read at
  // or past the end -> InputPastEnd.
  Text readLine(int number);
  // LineInput only (else BadFileMode): skips blanks and tabs, then a quoted
  // item up to the next double quote (what follows up to the delimiter is
  // dropped) or an unquoted one up to a comma, CR or LF with trailing blanks
  // and tabs removed. The delimiter is consumed (CR LF and LF CR as one). No
  // data left -> InputPastEnd.
  Text readItem(int number);
  // As readItem, also telling whether the item ended its line.
  LineItem readLineItem(int number);
  // Output (and ByteAccess): the text followed by CR LF.
  void writeLine(int number, std::string_view text);
  // ByteAccess: the byte at the position, which advances. At the end it reads
  // 0, sets the end and the position stays; a later successful read clears it.
  std::uint8_t readByte(int number) { return byteAccessOf(number).readByte(); }
  // ByteAccess: writes at the position, which advances. A file opened for
  // reading only fails with PathFileAccessError.
  void writeByte(int number, std::uint8_t byte) { byteAccessOf(number).writeByte(byte); }

 private:
  // BadFileNameOrNumber when not open.
  OpenFile& openOf(int number) {
    if (number < 1 || number > MaxNumber) failNotOpen(number);
    OpenFile* file = files_[static_cast<std::size_t>(number)].get();
    if (file == nullptr) failNotOpen(number);
    return *file;
  }
  // As openOf, and BadFileMode unless it is open for byte access.
  OpenFile& byteAccessOf(int number) {
    OpenFile& file = openOf(number);
    if (file.mode() != FileMode::ByteAccess) failBadMode(file);
    return file;
  }
  [[noreturn]] static void failNotOpen(int number);
  [[noreturn]] static void failBadMode(const OpenFile& file);
  std::array<std::unique_ptr<OpenFile>, MaxNumber + 1> files_;
};

// True for an existing file (case-insensitive name), false for folders and
// anything missing.
bool fileExists(std::string_view name);
// Deletes the one file of that name; the name is taken literally ("*" and "?"
// are ordinary characters). Fails with FileNotFound when nothing was deleted
// (a folder is skipped) and PermissionDenied when the file cannot be deleted.
void deleteFiles(std::string_view name);
// Renames a file. Fails with FileNotFound when `from` is missing,
// FileAlreadyExists when `to` exists (in any case) and PathNotFound when the
// folder of `to` is missing.
void renameFile(std::string_view from, std::string_view to);
// Whether both names reach one existing file or folder (through another
// case, a link or another spelling of the path).
bool sameFile(std::string_view a, std::string_view b);
// Whether the two names may reach one file: sameFile, or names in one folder
// that differ only in ASCII case. Where a folder holds several such files,
// the layer takes one of them for any form of the name, and which one is
// not the caller's choice; a missing file counts as well.
bool sameFileOrName(std::string_view a, std::string_view b);
// How many entries of the name's folder (any kind) are spelled as its last
// component in some ASCII case, the name itself among them when it exists.
// More than one, and the layer takes one of them for every form of the name.
int entriesInAnyCase(std::string_view name);
// The name as it exists on disk when only its case differs. Each component
// that does not exist as written becomes the entry of its folder that differs
// only in ASCII case (the smallest by bytes when several do); from the first
// component with no such entry on, the name stays as given, so a new file in
// a folder written in another case still lands in that folder.
std::string resolveName(std::string_view name);

}  // namespace lintrove
