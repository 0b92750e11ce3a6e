// The two threads of a windowed run (see window_app.h).
#include "platform/window_app.h"

#include <thread>
#include <utility>

#include "platform/run.h"
#include "platform/window_backend.h"

namespace lintrove {

int runWindowed(std::function<void(Platform&)> logic) {
  WindowBackend window;
  Platform platform(window);
  int exitCode = 1;
  std::thread logicThread([&] {
    exitCode = runLogic(platform, logic);
    window.logicEnded();
  });
  window.runEventLoop();
  logicThread.join();
  return exitCode;
}

}  // namespace lintrove
