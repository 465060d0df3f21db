// The frame pace: the wait ends once 33 ms have passed on the millisecond
// clock, also when the clock wraps around during the wait.
#include "app/main_loop.h"

#include <gtest/gtest.h>

#include "support/test_host.h"

namespace {

TEST(MainLoop, WaitEndsAfterThePeriodAcrossTheWrap) {
  struct Case {
    const char* name;
    DWORD clock;
    DWORD tick;
    DWORD clockAfter;  // the clock after the last read of the wait
  };
  const Case cases[] = {
      {"plain", 1000, 1, 1000 + 34},
      {"wraps", 0xFFFFFFF6u, 1, 24},
      {"frame already long", 0xFFFFFFF6u, 50, 0xFFFFFFF6u + 100},
      {"just over", 500, 33, 566},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost host;
    host.now = c.clock;
    host.tick = c.tick;
    WaitForFramePeriod(timeGetTime());
    EXPECT_EQ(host.now, c.clockAfter);
  }
}

}  // namespace
