// Why the last failed call of this thread failed: a code the caller can test
// (GetLastError), and the host's words for it (FormatMessageA). Codes are the
// Windows ones where the game tests them; every other failure carries the
// host's error number under the application bit, so its words are the host's.
#pragma once

#include "platform/win32.h"

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_FILE_EXISTS = 80;

constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x00000200;
constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;

DWORD GetLastError();
void SetLastError(DWORD code);

// The words for a code of GetLastError, without a line end, into `buffer`.
// Only FORMAT_MESSAGE_FROM_SYSTEM is offered. The length written, or 0 when
// the code is unknown or the buffer is too small.
DWORD FormatMessageA(DWORD flags, const void* source, DWORD messageId, DWORD languageId, LPSTR buffer,
                     DWORD size, void* arguments);

// For the stand-ins: records a host error number (errno) as the last error.
void SetLastErrorFromHost(int hostError);
