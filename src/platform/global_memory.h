// Movable global memory blocks: allocated zero-filled, locked to get their
// address, resized and freed through their handle.
#pragma once

#include "platform/win32.h"

struct GlobalBlock;
using HGLOBAL = GlobalBlock*;
using SIZE_T = std::size_t;

constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// Every block starts zero-filled, and so do the bytes a resize adds.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// The block's address; null for an empty or unknown block. Locks nest.
void* GlobalLock(HGLOBAL block);
// TRUE while the block is still locked after this call.
BOOL GlobalUnlock(HGLOBAL block);
// Resizes an unlocked block and keeps its handle; null on failure, the block
// then stays as it was. A locked block cannot move, so it is refused.
HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags);
// Null on success, the handle itself on failure.
HGLOBAL GlobalFree(HGLOBAL block);

// How many blocks are allocated: for leak checks in tests.
int LiveGlobalBlocks();
