// Files by number over POSIX descriptors, and the name operations, all with
// names matched without regard to case.
//
// Each open file keeps one window of its bytes in memory: reads are served
// from it and writes land in it until it must move, so lines of any length,
// files of millions of lines and byte access with reads and writes mixed all
// cost few system calls. The window is written back when it moves, at
// `flushAll` and at close.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/failure.h"

namespace lintrove {

namespace {

constexpr unsigned char EndOfData = 26;  // Ctrl+Z, which ends the data of a line-input file

[[noreturn]] void fail(ErrorNumber number, std::string_view name) {
  throw Failure(number, std::string(name));
}

char lowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return lowerAscii(x) == lowerAscii(y);
         });
}

bool existsAsIs(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};

// The entry of `folder` that matches `component` in another case. When
// several do, the smallest by bytes, so the choice does not depend on the
// order the folder happens to list them in.
std::optional<std::string> otherCaseEntry(const std::string& folder, std::string_view component) {
  const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.empty() ? "." : folder.c_str()));
  if (!dir) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = ::readdir(dir.get())) {
    const std::string_view entryName(entry->d_name);
    if (!sameIgnoringCase(entryName, component)) continue;
    if (!best || entryName < *best) best = std::string(entryName);
  }
  return best;
}

// A name the system can be given: not empty and free of zero bytes.
std::string checkedName(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) {
    fail(ErrorNumber::BadFileNameOrNumber, name);
  }
  return std::string(name);
}

ErrorNumber openErrorNumber(int error, FileMode mode) {
  switch (error) {
    case ENOENT:
      // With O_CREAT a missing entry can only be a folder on the way.
      return mode == FileMode::LineInput ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound;
    case ENOTDIR:
      return ErrorNumber::PathNotFound;
    case ENAMETOOLONG:
      return ErrorNumber::BadFileNameOrNumber;
    default:
      // EISDIR, EACCES, EPERM, EROFS, ELOOP (a link where a file is written
      // anew) and the rest: the name exists but cannot be used as this file.
      return ErrorNumber::PathFileAccessError;
  }
}

// The open was refused for writing only: no permission, a file marked
// immutable, a read-only file system.
bool mayNotWrite(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

ErrorNumber renameErrorNumber(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return ErrorNumber::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return ErrorNumber::PermissionDenied;
    case EEXIST:
    case ENOTEMPTY:
      return ErrorNumber::FileAlreadyExists;
    default:
      return ErrorNumber::PathFileAccessError;
  }
}

// "#" and the number, the context of a failure about a file number.
std::string numberContext(int number) {
  std::string context = "#";
  context.append(std::to_string(number));
  return context;
}

bool isLineEnd(char c) {
  return c == '\r' || c == '\n';
}
bool isLineStop(char c) {
  return isLineEnd(c) || static_cast<unsigned char>(c) == EndOfData;
}
bool isQuoteStop(char c) {
  return c == '"' || static_cast<unsigned char>(c) == EndOfData;
}
bool isItemStop(char c) {
  return c == ',' || isLineStop(c);
}

}  // namespace

int OpenFile::peek() {
  if (!load(position_)) return -1;
  return static_cast<unsigned char>(window_[static_cast<std::size_t>(position_ - windowStart_)]);
}

int OpenFile::peekData() {
  const int byte = peek();
  return byte == EndOfData ? -1 : byte;
}

template <class Stop>
void OpenFile::scanUntil(Text* out, Stop stop) {
  scan(out, [stop](const char* begin, const char* end) { return std::find_if(begin, end, stop); });
}

OpenFile::OpenFile(std::string_view name, FileMode mode)
    : name_(name), mode_(mode), window_(std::make_unique_for_overwrite<char[]>(WindowBytes)) {
  const std::string path = resolveName(checkedName(name));
  struct stat info {};
  // A folder, a pipe or a device is no file of the tool's; checking before
  // the open also keeps a pipe from blocking it.
  const bool found = ::stat(path.c_str(), &info) == 0;
  if (found && !S_ISREG(info.st_mode)) fail(ErrorNumber::PathFileAccessError, name);
  int flags = O_CLOEXEC;
  switch (mode) {
    case FileMode::ByteAccess:
      flags |= O_RDWR | O_CREAT;
      // A script reached through a link is read through it; a file the open
      // would create is never created at the far end of a dangling link.
      if (!found) flags |= O_NOFOLLOW;
      break;
    case FileMode::LineInput:
      flags |= O_RDONLY;
      break;
    case FileMode::Output:
      // Output writes a file of the tool's own anew: a link under its name
      // (a work file named after the script, say) would carry the write to
      // the file behind it. The open then fails (ELOOP, 75) and nothing is
      // written anywhere.
      flags |= O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW;
      break;
  }
  descriptor_ = ::open(path.c_str(), flags, 0666);
  if (descriptor_ < 0 && mode == FileMode::ByteAccess && mayNotWrite(errno)) {
    // A script that may only be read (a game installed read-only, files
    // unpacked without write permission) is still read; a write to it fails
    // where it is made.
    const int refused = errno;
    descriptor_ = ::open(path.c_str(), O_CLOEXEC | O_RDONLY);
    if (descriptor_ < 0) fail(openErrorNumber(refused, mode), name);
    writable_ = false;
  }
  if (descriptor_ < 0) fail(openErrorNumber(errno, mode), name);
}

OpenFile::~OpenFile() {
  try {
    flush();
  } catch (...) {
    // A destructor cannot report; close() and flushAll() are where write
    // failures surface.
  }
  ::close(descriptor_);
}

void OpenFile::flush() {
  if (dirtyEnd_ <= dirtyBegin_) return;
  const char* bytes = window_.get() + dirtyBegin_;
  std::int64_t count = dirtyEnd_ - dirtyBegin_;
  std::int64_t offset = windowStart_ + dirtyBegin_;
  // Forget the change first: a failed write is reported once, not again at
  // every later flush.
  dirtyBegin_ = WindowBytes;
  dirtyEnd_ = 0;
  while (count > 0) {
    const ssize_t written = ::pwrite(descriptor_, bytes, static_cast<std::size_t>(count), offset);
    if (written < 0) {
      if (errno == EINTR) continue;
      // The window holds bytes the disk never got: it goes too, so the file
      // reads and measures as far as it reached the disk.
      windowFill_ = 0;
      fail(ErrorNumber::PathFileAccessError, name_);
    }
    bytes += written;
    count -= written;
    offset += written;
  }
}

bool OpenFile::reload(std::int64_t offset) {
  flush();
  windowStart_ = offset;
  windowFill_ = 0;
  // An output file is only ever written at its end: nothing to read.
  if (mode_ == FileMode::Output) return false;
  while (windowFill_ < WindowBytes) {
    const ssize_t got =
        ::pread(descriptor_, window_.get() + windowFill_,
                static_cast<std::size_t>(WindowBytes - windowFill_), offset + windowFill_);
    if (got < 0) {
      if (errno == EINTR) continue;
      fail(ErrorNumber::PathFileAccessError, name_);
    }
    if (got == 0) break;
    windowFill_ += got;
  }
  return windowFill_ > 0;
}

template <class Find>
void OpenFile::scan(Text* out, Find find) {
  while (load(position_)) {
    const char* begin = window_.get() + (position_ - windowStart_);
    const char* end = window_.get() + windowFill_;
    const char* stop = find(begin, end);
    if (out != nullptr) out->append(begin, stop);
    position_ += stop - begin;
    if (stop != end) return;
  }
}

std::int64_t OpenFile::length() {
  struct stat info {};
  if (::fstat(descriptor_, &info) != 0) fail(ErrorNumber::PathFileAccessError, name_);
  // The window may hold written bytes beyond what the disk has yet.
  return std::max<std::int64_t>(info.st_size, windowEnd());
}

void OpenFile::skipLineEnd() {
  const int first = peekData();
  if (first != '\r' && first != '\n') return;
  ++position_;
  const int pair = first == '\r' ? '\n' : '\r';
  if (peekData() == pair) ++position_;
}

void OpenFile::requireData() {
  if (peekData() < 0) fail(ErrorNumber::InputPastEnd, name_);
}

Text OpenFile::readLine() {
  switch (mode_) {
    case FileMode::LineInput:
      return readLineInput();
    case FileMode::ByteAccess:
      return readByteAccessLine();
    case FileMode::Output:
      break;
  }
  fail(ErrorNumber::BadFileMode, name_);
}

Text OpenFile::readLineInput() {
  requireData();
  Text line;
  scanUntil(&line, isLineStop);
  skipLineEnd();
  return line;
}

Text OpenFile::readByteAccessLine() {
  if (!load(position_)) {
    endMet_ = true;
    fail(ErrorNumber::InputPastEnd, name_);
  }
  Text line;
  scan(&line, [](const char* begin, const char* end) {
    const void* lf = std::memchr(begin, '\n', static_cast<std::size_t>(end - begin));
    return lf != nullptr ? static_cast<const char*>(lf) : end;
  });
  if (!load(position_)) {
    // No LF: the line is the rest of the file.
    endMet_ = true;
    return line;
  }
  ++position_;  // the LF
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Up to two bytes after the last LF are no line when each is a CR, an LF
  // or a byte 26, the leftovers of editors and transfers; a real last line
  // of one or two bytes (")", "No") is read as any other.
  const std::int64_t remaining = (windowFill_ < WindowBytes || position_ + 2 < windowEnd())
                                     ? windowEnd() - position_
                                     : length() - position_;
  bool onlyLineEndBytes = remaining <= 2;
  for (std::int64_t at = position_; onlyLineEndBytes && at < position_ + remaining; ++at) {
    const int byte =
        load(at) ? static_cast<unsigned char>(window_[static_cast<std::size_t>(at - windowStart_)])
                 : -1;
    onlyLineEndBytes = byte == '\r' || byte == '\n' || byte == EndOfData;
  }
  if (onlyLineEndBytes) {
    position_ += remaining;
    endMet_ = true;
  } else {
    endMet_ = false;
  }
  return line;
}

LineItem OpenFile::readItem() {
  if (mode_ != FileMode::LineInput) fail(ErrorNumber::BadFileMode, name_);
  requireData();
  scanUntil(nullptr, [](char c) { return c != ' ' && c != '\t'; });
  Text item;
  if (peekData() == '"') {
    ++position_;
    scanUntil(&item, isQuoteStop);
    if (peekData() == '"') ++position_;
    // Whatever follows the closing quote up to the delimiter is dropped.
    scanUntil(nullptr, isItemStop);
  } else {
    scanUntil(&item, isItemStop);
    const auto kept = item.find_last_not_of(" \t");
    item.erase(kept == Text::npos ? 0 : kept + 1);
  }
  if (peekData() == ',') {
    ++position_;
    return {.text = std::move(item), .endsLine = false};
  }
  skipLineEnd();
  return {.text = std::move(item), .endsLine = true};
}

void OpenFile::write(std::string_view bytes) {
  if (!writable_) fail(ErrorNumber::PathFileAccessError, name_);
  while (!bytes.empty()) {
    std::int64_t offset = position_ - windowStart_;
    const bool inWindow = offset >= 0 && offset <= windowFill_ && offset < WindowBytes;
    if (!inWindow) {
      reload(position_);
      offset = 0;
    }
    const std::int64_t count =
        std::min<std::int64_t>(static_cast<std::int64_t>(bytes.size()), WindowBytes - offset);
    std::memcpy(window_.get() + offset, bytes.data(), static_cast<std::size_t>(count));
    dirtyBegin_ = std::min(dirtyBegin_, offset);
    dirtyEnd_ = std::max(dirtyEnd_, offset + count);
    windowFill_ = std::max(windowFill_, offset + count);
    position_ += count;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

std::uint8_t OpenFile::readByteOutsideWindow() {
  if (!load(position_)) {
    // No failure: the byte reads as 0 and the position stays.
    endMet_ = true;
    return 0;
  }
  return readByte();
}

FileTable::FileTable() = default;
FileTable::~FileTable() = default;

void FileTable::open(int number, std::string_view name, FileMode mode) {
  if (number < 1 || number > MaxNumber) fail(ErrorNumber::BadFileNameOrNumber, name);
  auto& slot = files_[static_cast<std::size_t>(number)];
  if (slot) fail(ErrorNumber::FileAlreadyOpen, name);
  // What other numbers have written is on disk before this file is read.
  flushAll();
  slot = std::make_unique<OpenFile>(name, mode);
}

void FileTable::close(int number) {
  if (number < 1 || number > MaxNumber) {
    fail(ErrorNumber::BadFileNameOrNumber, numberContext(number));
  }
  // Taken out of the table first, so the number is free even when the last
  // write fails.
  const std::unique_ptr<OpenFile> file = std::move(files_[static_cast<std::size_t>(number)]);
  if (file) file->flush();
}

void FileTable::closeAll() noexcept {
  for (auto& file : files_) file.reset();
}

void FileTable::flushAll() {
  std::optional<Failure> first;
  for (auto& file : files_) {
    if (!file) continue;
    try {
      file->flush();
    } catch (const Failure& failure) {
      if (!first) first = failure;
    }
  }
  if (first) throw *first;
}

void FileTable::settleAll() noexcept {
  for (auto& file : files_) {
    if (!file) continue;
    try {
      file->flush();
    } catch (const Failure&) {
      // Dropped by the flush itself; nothing is left to report it to.
    }
  }
}

bool FileTable::isOpen(int number) const {
  return number >= 1 && number <= MaxNumber && files_[static_cast<std::size_t>(number)] != nullptr;
}

void FileTable::failNotOpen(int number) {
  fail(ErrorNumber::BadFileNameOrNumber, numberContext(number));
}

void FileTable::failBadMode(const OpenFile& file) { fail(ErrorNumber::BadFileMode, file.name()); }

std::int64_t FileTable::length(int number) {
  return openOf(number).length();
}

Text FileTable::readLine(int number) {
  return openOf(number).readLine();
}

Text FileTable::readItem(int number) {
  return openOf(number).readItem().text;
}

LineItem FileTable::readLineItem(int number) {
  return openOf(number).readItem();
}

void FileTable::writeLine(int number, std::string_view text) {
  OpenFile& file = openOf(number);
  if (file.mode() == FileMode::LineInput) fail(ErrorNumber::BadFileMode, file.name());
  file.write(text);
  file.write("\r\n");
}

bool fileExists(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  struct stat info {};
  return ::stat(resolveName(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void deleteFiles(std::string_view name) {
  const std::string path = resolveName(checkedName(name));
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) fail(ErrorNumber::FileNotFound, name);
  // A folder is skipped, and then nothing was deleted.
  if (S_ISDIR(info.st_mode)) fail(ErrorNumber::FileNotFound, name);
  if (::unlink(path.c_str()) != 0) {
    fail(errno == ENOENT ? ErrorNumber::FileNotFound : ErrorNumber::PermissionDenied, name);
  }
}

void renameFile(std::string_view from, std::string_view to) {
  const std::string source = resolveName(checkedName(from));
  const std::string target = resolveName(checkedName(to));
  if (!existsAsIs(source)) fail(ErrorNumber::FileNotFound, from);
  if (existsAsIs(target)) fail(ErrorNumber::FileAlreadyExists, to);
  if (::rename(source.c_str(), target.c_str()) != 0) fail(renameErrorNumber(errno), from);
}

bool sameFile(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) return false;
  struct stat first {};
  struct stat second {};
  return ::stat(resolveName(a).c_str(), &first) == 0 &&
         ::stat(resolveName(b).c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

bool sameFileOrName(std::string_view a, std::string_view b) {
  if (sameFile(a, b)) return true;
  const std::size_t slashA = a.rfind('/');
  const std::size_t slashB = b.rfind('/');
  const std::string_view nameA = slashA == std::string_view::npos ? a : a.substr(slashA + 1);
  const std::string_view nameB = slashB == std::string_view::npos ? b : b.substr(slashB + 1);
  if (nameA.empty() || !sameIgnoringCase(nameA, nameB)) return false;
  const auto folderOf = [](std::string_view name, std::size_t slash) {
    if (slash == std::string_view::npos) return std::string(".");
    return std::string(name.substr(0, std::max<std::size_t>(slash, 1)));
  };
  const std::string folderA = folderOf(a, slashA);
  const std::string folderB = folderOf(b, slashB);
  return folderA == folderB || sameFile(folderA, folderB);
}

int entriesInAnyCase(std::string_view name) {
  const std::size_t slash = name.rfind('/');
  const bool inFolder = slash != std::string_view::npos;
  const std::string_view component = inFolder ? name.substr(slash + 1) : name;
  const std::string folder =
      inFolder ? resolveName(name.substr(0, std::max<std::size_t>(slash, 1))) : ".";
  const std::unique_ptr<DIR, DirCloser> dir(::opendir(folder.c_str()));
  if (!dir || component.empty()) return 0;
  int count = 0;
  while (const dirent* entry = ::readdir(dir.get())) {
    if (sameIgnoringCase(entry->d_name, component)) ++count;
  }
  return count;
}

std::string resolveName(std::string_view name) {
  std::string path(name);
  if (path.empty() || existsAsIs(path)) return path;
  // Walk the components: each one that does not exist as written is looked
  // up in its folder in any case; from the first that matches nothing on,
  // the rest of the name stays as given.
  std::string resolved;
  std::size_t start = 0;
  if (path.front() == '/') {
    resolved = "/";
    start = 1;
  }
  for (;;) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    const std::string_view component(path.data() + start, slash - start);
    const std::string candidate = resolved + std::string(component);
    if (component.empty() || component == "." || component == ".." || existsAsIs(candidate)) {
      resolved = candidate;
    } else if (auto match = otherCaseEntry(resolved, component)) {
      resolved += *match;
    } else {
      resolved.append(path, start);
      return resolved;
    }
    if (slash == path.size()) return resolved;
    resolved += '/';
    start = slash + 1;
  }
}

}  // namespace lintrove
