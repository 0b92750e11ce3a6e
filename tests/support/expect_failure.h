// Expects a call to throw `Failure` with a given error number, so tests pin
// the number the recovery sees rather than the wording of a message.
//
//   expectFailure(ErrorNumber::FileNotFound, [&] { files.open(1, name, FileMode::LineInput); });
//
// A mismatch is reported at the caller's line. The caught failure is handed
// back for further checks (its context, say); nothing when none was thrown.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <source_location>
#include <utility>

#include "platform/failure.h"

namespace lintrove::testing {

template <class Callable>
std::optional<Failure> expectFailure(ErrorNumber expected, Callable&& callable,
                                     std::source_location where = std::source_location::current()) {
  const auto number = [](ErrorNumber n) { return static_cast<int>(n); };
  try {
    std::forward<Callable>(callable)();
  } catch (const Failure& failure) {
    if (failure.number() != expected) {
      ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
          << "expected failure " << number(expected) << ", got " << failure.what();
    }
    return failure;
  } catch (const std::exception& other) {
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "expected failure " << number(expected) << ", got another exception: " << other.what();
    return std::nullopt;
  }
  ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
      << "expected failure " << number(expected) << ", nothing was thrown";
  return std::nullopt;
}

}  // namespace lintrove::testing
