// The exit status of a set-up that failed after its message, or with none for
// the keyboard. The others: 0 for a normal end, 1 for the Exit button, and -1
// (255) for a fatal display, texture, level-file or capture failure.
#pragma once

constexpr int kExitSetUpFailed = 2;
