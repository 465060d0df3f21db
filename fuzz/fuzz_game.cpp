// The whole game on the scripted host, played from the input: each byte or two
// is the next frame's action (see tests/support/byte_play.h), and the window
// closes when the input is used up, or after kFrameLimit frames. The game's
// invariants must hold after every frame, only the Exit button or the closing
// may end it, and nothing of the platform layer may be left alive.
#include <cstddef>
#include <cstdint>
#include <string>

#include "quiet_host.h"
#include "scratch_data.h"
#include "support/byte_play.h"

namespace {
// Keeps an input's run short enough for many runs a second.
constexpr int kFrameLimit = 300;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  EnterScratchData(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QuietHost host;
  host.tick = 11;
  PlayCounts counts;
  std::size_t at = 0;
  const PlayOutcome outcome = PlayFromBytes(
      host, [&]() -> int { return at < size && counts.frames < kFrameLimit ? data[at++] : -1; }, true, counts);
  if (!outcome.fault.empty()) FuzzFault("fuzz_game", outcome.fault.c_str());
  if (!host.messageBoxes.empty()) FuzzFault("fuzz_game", host.messageBoxes[0].text.c_str());
  if (outcome.exited ? outcome.status != 1 : outcome.status != 0) {
    FuzzFault("fuzz_game", ("ended with status " + std::to_string(outcome.status)).c_str());
  }
  return 0;
}
