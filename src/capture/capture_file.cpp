// Which file a capture goes to: "GAME%d.bmp" with the first number from the
// counter on that names no file yet, so that the captures of earlier runs are
// never replaced. A capture that cannot be written says so in one line on
// stderr; the game goes on.
#include <climits>
#include <cstdio>

#include "capture/screen_capture.h"
#include "platform/last_error.h"

namespace {

const char* Reason(WORD result, char* words, DWORD size) {
  if (result == kDibMissing) return "no picture of the screen was made";
  if (result == kDibCannotLock) return "the picture's memory cannot be locked";
  if (GetLastError() != ERROR_SUCCESS &&
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, GetLastError(), 0, words,
                     size, nullptr) > 0) {
    return words;
  }
  return "the picture is not in a form this game writes";
}

}  // namespace

void SaveCapture(HGLOBAL dib) {
  char fileName[512];
  WORD result;
  for (;;) {
    std::snprintf(fileName, sizeof fileName, "GAME%d.bmp", g_captureCount);
    SetLastError(ERROR_SUCCESS);
    result = WriteDibFile(dib, fileName);
    if (result != kDibNameTaken || g_captureCount == INT_MAX) break;
    ++g_captureCount;
  }
  if (result != kDibWritten) {
    char words[256];
    std::fprintf(stderr, "tarnello: %s was not written: %s\n", fileName, Reason(result, words, sizeof words));
  }
}
