#include "support/byte_play.h"

#include <cstdio>
#include <filesystem>

#include "app/game.h"
#include "capture/screen_capture.h"
#include "platform/dinput.h"
#include "support/game_invariants.h"
#include "support/process_end.h"

namespace {

struct BrokenRun {
  std::string what;
};

POINT CellCentre(int cell) { return POINT{100 + 75 * (cell % 8) + 37, 75 * (cell / 8) + 37}; }

// Most values name a cell, some a button of the menus; only 255 names Exit, so
// that a game lasts long enough to get somewhere.
POINT Spot(int value) {
  constexpr POINT kButtons[] = {{400, 173}, {400, 282}, {400, 392}, {424, 528}, {400, 218}, {400, 318}};
  if (value == 255) return POINT{400, 503};
  if (value >= 192) return kButtons[(value - 192) % 6];
  return CellCentre(value % 64);
}

class Player {
 public:
  Player(TestHost& host, const std::function<int()>& next, bool plainLevel, PlayCounts& counts)
      : host_(host), next_(next), plainLevel_(plainLevel), counts_(counts) {}

  void AfterFrame() {
    ++counts_.frames;
    const std::string broken = BrokenInvariant(*g_game, plainLevel_);
    if (!broken.empty()) throw BrokenRun{"after frame " + std::to_string(host_.presentedFrames) + ": " + broken};
    DeleteCaptures();
    if (waitFrames_ > 0) {
      --waitFrames_;
      return;
    }
    if (!closing_) Act();
  }

 private:
  TestHost& host_;
  const std::function<int()>& next_;
  bool plainLevel_;
  PlayCounts& counts_;
  int waitFrames_ = 0;
  bool closing_ = false;
  int capturesSeen_ = g_captureCount;

  int Byte() {
    const int b = closing_ ? -1 : next_();
    if (b < 0 && !closing_) {
      closing_ = true;
      host_.events.push_back(HostEvent::CloseRequested);
    }
    return b < 0 ? 0 : b;
  }

  void MoveTo(POINT p) {
    host_.cursorX = p.x;
    host_.cursorY = p.y;
  }

  void Click(POINT p) {
    MoveTo(p);
    host_.events.push_back(HostEvent::LeftButtonDown);
    ++counts_.clicks;
  }

  void Press(int key, int frames) {
    KeyState keys{};
    keys[static_cast<size_t>(key)] = 0x80;
    for (int i = 0; i < frames; ++i) host_.keyFrames.push_back(keys);
    counts_.keys += frames;
  }

  void Act() {
    const int op = Byte();
    if (closing_) return;
    switch (op % 16) {
      case 0:
      case 1:
      case 2:
      case 3:
      case 4: Click(Spot(Byte())); break;
      case 5:
      case 6:
      case 7: MoveTo(Spot(Byte())); break;
      case 8: Press(DIK_RETURN, 1); break;
      case 9: Press(DIK_ESCAPE, 1); break;
      case 10: {
        // Any code at all; F9 now and then.
        const int b = Byte();
        Press(b < 8 ? DIK_F9 : b, 1);
        break;
      }
      case 11: {
        const int b = Byte();
        constexpr int kHeld[] = {DIK_ESCAPE, DIK_RETURN, DIK_SPACE, DIK_ESCAPE};
        Press(b % 32 == 0 ? DIK_F9 : kHeld[b % 4], 1 + (b >> 5));
        break;
      }
      case 12: {
        // Now and then the focus goes, and comes back in the same pass: a
        // paused game draws no frame to act after. Otherwise a move.
        const int b = Byte();
        if (b % 8 != 0) {
          MoveTo(Spot(b));
          break;
        }
        host_.events.push_back(HostEvent::FocusLost);
        if (b & 8) host_.events.push_back(HostEvent::LeftButtonDown);
        host_.events.push_back(HostEvent::FocusGained);
        ++counts_.focusChanges;
        break;
      }
      case 13: waitFrames_ = Byte() % 16; break;
      case 14: {
        const int x = Byte() * 800 / 256;
        Click(POINT{x, Byte() * 600 / 256});
        break;
      }
      default:
        if (Byte() == 255) {
          closing_ = true;
          host_.events.push_back(HostEvent::CloseRequested);
        }
        break;
    }
  }

  void DeleteCaptures() {
    for (; capturesSeen_ < g_captureCount; ++capturesSeen_) {
      std::error_code ignored;
      std::filesystem::remove("GAME" + std::to_string(capturesSeen_) + ".bmp", ignored);
      ++counts_.captures;
    }
  }
};

}  // namespace

PlayOutcome PlayFromBytes(TestHost& host, const std::function<int()>& next, bool plainLevel, PlayCounts& counts) {
  const LiveObjects before = CountLiveObjects(host);
  Player player(host, next, plainLevel, counts);
  host.keepFrames = false;
  host.onPresent = [&](int) { player.AfterFrame(); };
  ++counts.games;
  PlayOutcome outcome;
  bool endedAtOnce = false;
  try {
    outcome.status = WinMain(nullptr, nullptr, nullptr, 10);
  } catch (const ExitCalled& e) {
    outcome.status = e.status;
    outcome.exited = true;
    endedAtOnce = e.atOnce;
  } catch (const BrokenRun& e) {
    outcome.fault = e.what;
  }
  host.onPresent = nullptr;
  // A program that ended by itself has let go of everything; one that ended
  // at once leaves the rest to the end of the process.
  if (outcome.fault.empty() && !endedAtOnce && !(CountLiveObjects(host) == before)) {
    outcome.fault = "left alive at the end: " + Describe(CountLiveObjects(host)) + "; before: " + Describe(before);
  }
  EndScriptedProcess(host);
  if (outcome.fault.empty() && !(CountLiveObjects(host) == before)) {
    outcome.fault = "lost at the end: " + Describe(CountLiveObjects(host)) + "; before: " + Describe(before);
  }
  return outcome;
}
