// The outermost catch of the logic: the end of the run and the window close
// give exit code 0, a failure that no recovery takes (one before the recovery
// is armed) and running out of memory give 1, with a line on standard error,
// as there is no message box to show them in.
#include "platform/run.h"

#include <iostream>
#include <new>

namespace lintrove {

int runLogic(Platform& platform, const std::function<void(Platform&)>& logic) {
  try {
    logic(platform);
  } catch (const RunEnded& ended) {
    platform.closeAllFiles();
    return ended.exitCode;
  } catch (const WindowClosed&) {
    platform.closeAllFiles();
    return 0;
  } catch (const Failure& failure) {
    std::cerr << failure.what() << '\n';
    platform.closeAllFiles();
    return 1;
  } catch (const std::bad_alloc&) {
    std::cerr << "error " << static_cast<int>(ErrorNumber::OutOfMemory) << ": "
              << errorText(ErrorNumber::OutOfMemory) << '\n';
    // What the steps wrote still goes to disk: closing needs no memory.
    platform.closeAllFiles();
    return 1;
  }
  platform.closeAllFiles();
  return 0;
}

}  // namespace lintrove
