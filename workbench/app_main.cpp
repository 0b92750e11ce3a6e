// The lintrove executable: the tool's logic in the real window.
#include "platform/window_app.h"
#include "workbench/main.h"

int main() {
  return lintrove::runWindowed([](lintrove::Platform& io) { lintrove::Main(io); });
}
