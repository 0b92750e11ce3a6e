// Files by number, and the name operations (exists, delete, rename).
//
// A file is opened under a number 1-255 in one of three modes; opening a
// number that is still open fails. Names are matched without regard to case,
// as on the file system the tool's users know: when the exact name does not
// exist, an existing file (or folder on the way) of the same name in another
// case is used, so "TEXTOS.rpy" written and "Textos.rpy" opened are one file.
//
// Writes are buffered; `flushAll` (called by the platform at every key wait
// and pause), closing, and opening any file put them on disk.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace lintrove {

enum class FileMode {
  // Read and write at a current position; a missing file is created empty and
  // an existing one is never shortened. readLine ends lines at LF only.
  ByteAccess,
  // Read lines or items; the file must exist. CR, LF, CR LF and LF CR end a
  // line, and a byte 26 ends the data.
  LineInput,
  // Write lines; the file is created, or emptied when it exists.
  Output,
};

class OpenFile;  // one open file; defined in files.cpp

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
  void flushAll();
  bool isOpen(int number) const;

  // The length in bytes (buffered writes included).
  std::int64_t length(int number);
  // LineInput: true as soon as the position reaches the end of the data (the
  // length, or a byte 26). ByteAccess: true only after a read has met the end.
  // Output: always true.
  bool atEnd(int number);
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
  // Output (and ByteAccess): the text followed by CR LF.
  void writeLine(int number, std::string_view text);
  // ByteAccess: the byte at the position, which advances. At the end it reads
  // 0, sets the end and the position stays; a later successful read clears it.
  std::uint8_t readByte(int number);
  // ByteAccess: writes at the position, which advances.
  void writeByte(int number, std::uint8_t byte);

 private:
  OpenFile& openOf(int number);  // BadFileNameOrNumber when not open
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
// The name as it exists on disk when only its case differs. Each component
// that does not exist as written becomes the entry of its folder that differs
// only in ASCII case (the smallest by bytes when several do); from the first
// component with no such entry on, the name stays as given, so a new file in
// a folder written in another case still lands in that folder.
std::string resolveName(std::string_view name);

}  // namespace lintrove
