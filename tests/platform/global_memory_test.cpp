// Movable global memory blocks.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/global_memory.h"
#include "support/test_host.h"

namespace {

TEST(GlobalMemory, BlocksStartZeroedAndLocksNest) {
  TestHost host;
  const int live = LiveGlobalBlocks();
  HGLOBAL block = GlobalAlloc(GHND, 8);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(LiveGlobalBlocks(), live + 1);
  auto* bytes = static_cast<BYTE*>(GlobalLock(block));
  ASSERT_NE(bytes, nullptr);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(bytes[i], 0);
  // A second lock returns the same pointer and raises the lock count to 2, so the first unlock
  // returns TRUE and the second FALSE.
  EXPECT_EQ(GlobalLock(block), bytes);
  EXPECT_TRUE(GlobalUnlock(block)) << "still locked once";
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_FALSE(GlobalUnlock(block)) << "not locked at all";
  // GlobalFree returns nullptr on success, and the live count drops back.
  EXPECT_EQ(GlobalFree(block), nullptr);
  EXPECT_EQ(LiveGlobalBlocks(), live);
}

TEST(GlobalMemory, ResizeKeepsContentsAndHandleButNeverMovesALockedBlock) {
  TestHost host;
  HGLOBAL block = GlobalAlloc(GHND, 4);
  std::memcpy(GlobalLock(block), "abcd", 4);
  // A locked block is never resized, so a pointer from GlobalLock cannot go stale; once it is
  // unlocked the same handle comes back.
  EXPECT_EQ(GlobalReAlloc(block, 1000, 0), nullptr) << "locked";
  GlobalUnlock(block);
  EXPECT_EQ(GlobalReAlloc(block, 1000, 0), block);
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
  EXPECT_EQ(std::memcmp(bytes, "abcd", 4), 0);
  // The bytes added by growing read as zero even with flags 0.
  EXPECT_EQ(bytes[999], 0);
  GlobalUnlock(block);
  GlobalFree(block);
}

TEST(GlobalMemory, UnknownHandlesAndFaultsAreRefused) {
  TestHost host;
  HGLOBAL block = GlobalAlloc(GHND, 4);
  GlobalFree(block);
  EXPECT_EQ(GlobalLock(block), nullptr) << "freed already";
  // Freeing a freed handle fails and returns the handle itself.
  EXPECT_EQ(GlobalFree(block), block);
  EXPECT_EQ(GlobalReAlloc(block, 8, 0), nullptr);

  HGLOBAL empty = GlobalAlloc(GHND, 0);
  // A block of 0 bytes exists, but locking it gives nullptr.
  EXPECT_EQ(GlobalLock(empty), nullptr);
  GlobalFree(empty);

  host.FailOnce("GlobalAlloc");
  EXPECT_EQ(GlobalAlloc(GHND, 4), nullptr);
  HGLOBAL kept = GlobalAlloc(GHND, 4);
  host.FailOnce("GlobalLock");
  EXPECT_EQ(GlobalLock(kept), nullptr);
  host.FailOnce("GlobalReAlloc");
  EXPECT_EQ(GlobalReAlloc(kept, 8, 0), nullptr);
  // A failed free leaves the block alive, so the second free succeeds.
  host.FailOnce("GlobalFree");
  EXPECT_EQ(GlobalFree(kept), kept);
  EXPECT_EQ(GlobalFree(kept), nullptr);
}

}  // namespace
