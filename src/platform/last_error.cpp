#include "platform/last_error.h"

#include <cerrno>
#include <cstring>

namespace {

// Windows keeps bit 29 of an error code for codes of an application's own.
constexpr DWORD kHostErrorBit = 0x20000000u;

thread_local DWORD t_lastError = ERROR_SUCCESS;

// The host's error number behind a code; -1 for a code that has none.
int HostErrorOf(DWORD code) {
  if (code == ERROR_SUCCESS) return 0;
  if (code == ERROR_FILE_EXISTS) return EEXIST;
  if (code == ERROR_INVALID_HANDLE) return EBADF;
  if ((code & kHostErrorBit) != 0) return static_cast<int>(code & ~kHostErrorBit);
  return -1;
}

}  // namespace

DWORD GetLastError() { return t_lastError; }

void SetLastError(DWORD code) { t_lastError = code; }

void SetLastErrorFromHost(int hostError) {
  if (hostError == EEXIST) {
    SetLastError(ERROR_FILE_EXISTS);
  } else if (hostError == EBADF) {
    SetLastError(ERROR_INVALID_HANDLE);
  } else {
    SetLastError(kHostErrorBit | static_cast<DWORD>(hostError));
  }
}

DWORD FormatMessageA(DWORD flags, const void*, DWORD messageId, DWORD, LPSTR buffer, DWORD size, void*) {
  const int hostError = HostErrorOf(messageId);
  if ((flags & FORMAT_MESSAGE_FROM_SYSTEM) == 0 || hostError < 0 || !buffer) return 0;
  const char* text = std::strerror(hostError);
  const std::size_t length = std::strlen(text);
  if (length >= size) return 0;
  std::memcpy(buffer, text, length + 1);
  return static_cast<DWORD>(length);
}
