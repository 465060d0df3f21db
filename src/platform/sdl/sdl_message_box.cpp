// The SDL host's message box. On X11, SDL shows the box from a child process
// it forks, and waits for that child through every signal; SDL's own SIGTERM
// and SIGINT handlers only queue a quit event that nobody reads while the box
// is up. So that a box neither outlives the game nor keeps it from ending:
//  - the child is tied to the game: it dies with it, and it hands the game its
//    process id as it starts;
//  - a SIGTERM or SIGINT while the box is up ends the child, which closes the
//    box as if OK had been pressed: the game goes on along the box's path to
//    the end and the status that path gives.
#include <SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_video.h"

namespace {
// Read by the fork handlers and by the signal handler, which may run on any
// thread: atomics only, and only async-signal-safe calls.
std::atomic<bool> g_boxUp{false};
std::atomic<bool> g_endBox{false};
std::atomic<pid_t> g_boxChild{0};
pid_t g_game = 0;
int g_childPid[2] = {-1, -1};  // the child writes its process id here

void CloseChildPidPipe() {
  for (int& fd : g_childPid) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

void InBoxChild() {
  if (!g_boxUp || g_childPid[1] < 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != g_game) _exit(1);  // the game ended before the tie was made
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigaction(SIGTERM, &plain, nullptr);
  sigaction(SIGINT, &plain, nullptr);
  const pid_t self = getpid();
  if (write(g_childPid[1], &self, sizeof self) != sizeof self) _exit(1);
  CloseChildPidPipe();
}

void AfterForkInGame() {
  if (!g_boxUp || g_childPid[1] < 0) return;
  close(g_childPid[1]);
  g_childPid[1] = -1;
  pid_t child = 0;
  // The child writes at once; a child that died first closes the pipe.
  ssize_t got;
  do {
    got = read(g_childPid[0], &child, sizeof child);
  } while (got < 0 && errno == EINTR);
  CloseChildPidPipe();
  if (got != sizeof child || child <= 0) return;
  g_boxChild = child;
  if (g_endBox) kill(child, SIGTERM);
}

void EndBox(int) {
  g_endBox = true;
  if (const pid_t child = g_boxChild; child > 0) kill(child, SIGTERM);
}

// Holds the box's signal handling for the time the box is up.
class BoxGuard {
 public:
  BoxGuard() {
    static const bool registered = pthread_atfork(nullptr, AfterForkInGame, InBoxChild) == 0;
    if (!registered) return;
    g_game = getpid();
    g_endBox = false;
    g_boxChild = 0;
    if (pipe2(g_childPid, O_CLOEXEC) != 0) g_childPid[0] = g_childPid[1] = -1;
    struct sigaction end {};
    end.sa_handler = EndBox;
    sigemptyset(&end.sa_mask);
    sigaction(SIGTERM, &end, &oldTerm_);
    sigaction(SIGINT, &end, &oldInt_);
    installed_ = true;
    g_boxUp = true;
  }
  ~BoxGuard() {
    if (!installed_) return;
    g_boxUp = false;
    g_boxChild = 0;
    sigaction(SIGTERM, &oldTerm_, nullptr);
    sigaction(SIGINT, &oldInt_, nullptr);
    CloseChildPidPipe();
  }
  BoxGuard(const BoxGuard&) = delete;
  BoxGuard& operator=(const BoxGuard&) = delete;

 private:
  bool installed_ = false;
  struct sigaction oldTerm_ {};
  struct sigaction oldInt_ {};
};
}  // namespace

void SdlHost::ShowMessageBox(const char* text, const char* caption) {
  std::fprintf(stderr, "%s: %s\n", caption, text);
  std::fflush(stderr);
  // A real dialog only where there is a display to show it on; never block without one.
  if (!SdlVideoAvailable()) return;
  // The full-screen game window would cover the box: it steps aside first. It
  // stays minimised, so it does not take the focus back when the box closes.
  if (SDL_Window* game = SdlGameWindow()) {
    SDL_SetWindowFullscreen(game, 0);
    SDL_MinimizeWindow(game);
  }
  BoxGuard guard;
  SDL_ShowSimpleMessageBox(0, caption, text, nullptr);
}
