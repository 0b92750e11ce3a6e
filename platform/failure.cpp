// Texts of the error numbers.
#include "platform/failure.h"

namespace lintrove {

std::string_view errorText(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::IllegalFunctionCall: return "Illegal function call";
    case ErrorNumber::OutOfMemory: return "Out of memory";
    case ErrorNumber::SubscriptOutOfRange: return "Subscript out of range";
    case ErrorNumber::BadFileNameOrNumber: return "Bad file name or number";
    case ErrorNumber::FileNotFound: return "File not found";
    case ErrorNumber::BadFileMode: return "Bad file mode";
    case ErrorNumber::FileAlreadyOpen: return "File already open";
    case ErrorNumber::FileAlreadyExists: return "File already exists";
    case ErrorNumber::InputPastEnd: return "Input past end of file";
    case ErrorNumber::PermissionDenied: return "Permission denied";
    case ErrorNumber::PathFileAccessError: return "Path/File access error";
    case ErrorNumber::PathNotFound: return "Path not found";
    case ErrorNumber::NoCaller: return "RETURN without GOSUB";
  }
  // Reached only by a value outside the enumerators, such as one cast from an int.
  return "Unknown error";
}

namespace {
// FileNotFound with "a.txt" gives "error 53: File not found (a.txt)"; an empty context drops the
// parentheses.
std::string describe(ErrorNumber number, const std::string& context) {
  std::string text = "error " + std::to_string(static_cast<int>(number)) + ": ";
  text += errorText(number);
  if (!context.empty()) text += " (" + context + ")";
  return text;
}
}  // namespace

// The base is built first, so describe reads context before it is moved into context_; what()
// carries the full text, while context() returns the bare one.
Failure::Failure(ErrorNumber number, std::string context)
    : std::runtime_error(describe(number, context)), number_(number), context_(std::move(context)) {}

}  // namespace lintrove
