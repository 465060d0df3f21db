// Files written by the game: created (or replaced) under a game path, written
// in order, closed, and deleted by name.
#pragma once

#include <cstdint>

#include "platform/win32.h"

using HANDLE = void*;
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

constexpr DWORD GENERIC_WRITE = 0x40000000u;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD FILE_FLAG_SEQUENTIAL_SCAN = 0x08000000u;

// Only writing a new file is offered: GENERIC_WRITE with CREATE_ALWAYS, which
// replaces a file of that name. INVALID_HANDLE_VALUE on failure.
HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD share, void* security, DWORD disposition, DWORD flags,
                   HANDLE templateFile);
// Writes all `bytes` unless the file system refuses; `written` tells how many
// went out. FALSE when not all of them did.
BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytes, DWORD* written, void* overlapped);
BOOL CloseHandle(HANDLE file);
BOOL DeleteFileA(LPCSTR name);
