// Global memory blocks, kept in a table of live handles so that a stale or
// foreign handle is refused instead of followed.
#include "platform/global_memory.h"

#include <exception>
#include <memory>
#include <set>
#include <vector>

#include "platform/host.h"

struct GlobalBlock {
  std::vector<BYTE> bytes;
  // Counts outstanding GlobalLock calls; GlobalReAlloc refuses the block while this is above zero.
  int locks = 0;
};

namespace {

std::set<GlobalBlock*>& Blocks() {
  static std::set<GlobalBlock*> blocks;
  return blocks;
}

// Null is never known, and a pointer counts only while Blocks holds it, so a freed handle is
// refused.
bool Known(HGLOBAL block) { return block && Blocks().count(block) != 0; }

}  // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
  if (!host().Call("GlobalAlloc")) return nullptr;
  try {
    auto block = std::make_unique<GlobalBlock>();
    // resize value-initializes the new bytes to zero; if anything here throws, the unique_ptr
    // frees the block.
    block->bytes.resize(bytes);
    Blocks().insert(block.get());
    return block.release();
  } catch (const std::exception&) {
    return nullptr;  // more than the machine can give
  }
}

void* GlobalLock(HGLOBAL block) {
  // An empty block yields null and takes no lock, so a later GlobalUnlock on it fails.
  if (!host().Call("GlobalLock", block) || !Known(block) || block->bytes.empty()) return nullptr;
  ++block->locks;
  return block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL block) {
  if (!host().Call("GlobalUnlock", block) || !Known(block) || block->locks == 0) return FALSE;
  --block->locks;
  // Releasing the last lock gives FALSE, the same result as a failed call.
  return block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT) {
  if (!host().Call("GlobalReAlloc", block) || !Known(block) || block->locks > 0) return nullptr;
  try {
    block->bytes.resize(bytes);
  } catch (const std::exception&) {
    return nullptr;
  }
  return block;
}

HGLOBAL GlobalFree(HGLOBAL block) {
  // An unknown handle comes back unchanged, which is the failure result.
  if (!host().Call("GlobalFree", block) || !Known(block)) return block;
  Blocks().erase(block);
  delete block;
  return nullptr;
}

int LiveGlobalBlocks() { return static_cast<int>(Blocks().size()); }
