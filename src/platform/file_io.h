// Files written by the game: created under a game path in the capture folder,
// written in order, and closed. A file appears under its name only whole: the
// bytes go to a temporary name in the same folder, and closing renames it.
#pragma once

#include <cstdint>

#include "platform/last_error.h"
#include "platform/win32.h"

using HANDLE = void*;
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

constexpr DWORD GENERIC_WRITE = 0x40000000u;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD FILE_FLAG_SEQUENTIAL_SCAN = 0x08000000u;

// Only writing a new file is offered: GENERIC_WRITE with CREATE_NEW, which
// never takes the place of an existing file (ERROR_FILE_EXISTS), or with
// CREATE_ALWAYS, which replaces one. A capture folder that does not exist yet
// is made. INVALID_HANDLE_VALUE on failure; GetLastError tells why.
HANDLE CreateFileA(LPCSTR name, DWORD access, DWORD share, void* security, DWORD disposition, DWORD flags,
                   HANDLE templateFile);
// Writes all `bytes` unless the file system refuses; `written` tells how many
// went out. FALSE when not all of them did: the file is then dropped when it
// is closed.
BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytes, DWORD* written, void* overlapped);
// Closes the file and gives it its name. FALSE when it gets none: a write
// failed, the name was taken meanwhile under CREATE_NEW (ERROR_FILE_EXISTS), or
// the file system refused. Nothing is then left under the name or the
// temporary one.
BOOL CloseHandle(HANDLE file);
BOOL DeleteFileA(LPCSTR name);
