// The one State shared by the tests of a test program.
#include "tests/support/workbench_fixture.h"

namespace lintrove::testing {

State& sharedState() {
  static State state;
  return state;
}

}  // namespace lintrove::testing
