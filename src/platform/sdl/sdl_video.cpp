// The SDL host's window and display: a full-screen desktop window showing the
// 800 x 600 RGB565 frame letterboxed, nearest-neighbour, with vsync.
#include <SDL.h>

#include <cstring>

#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_video.h"

namespace {
SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_texture = nullptr;
int g_logicalW = 800;
int g_logicalH = 600;

bool g_noDisplay = false;

bool IsHeadlessDriver(const char* driver) {
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

bool InitVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  if (g_noDisplay) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    SDL_Log("tarnello: no video: %s", SDL_GetError());
    g_noDisplay = true;
    return false;
  }
  // With no display SDL falls back to a driver that draws nowhere. Unless that
  // was asked for, the game would run unseen, so it reports no display instead.
  if (IsHeadlessDriver(SDL_GetCurrentVideoDriver()) && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_Log("tarnello: no display found (is DISPLAY or WAYLAND_DISPLAY set?)");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    g_noDisplay = true;
    return false;
  }
  SdlWatchKeyPresses();
  return true;
}
}  // namespace

bool SdlVideoAvailable() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && !IsHeadlessDriver(driver);
}

SDL_Window* SdlGameWindow() { return g_window; }

void SdlHost::CreateGameWindow(const char* title) {
  if (g_window || !InitVideo()) return;
  int w = 800, h = 600;
  DesktopSize(&w, &h);
  // Made ready for OpenGL, the renderer SDL prefers, so that creating the
  // renderer does not make the window again (and wait on the window manager
  // again). Without OpenGL, any renderer can use a plain window.
  g_window = SDL_CreateWindow(title, 0, 0, w, h, SDL_WINDOW_BORDERLESS | SDL_WINDOW_OPENGL);
  if (!g_window) g_window = SDL_CreateWindow(title, 0, 0, w, h, SDL_WINDOW_BORDERLESS);
  if (!g_window) SDL_Log("tarnello: cannot create the window: %s", SDL_GetError());
}

void SdlHost::ShowGameWindow() {
  if (g_window) {
    SDL_ShowWindow(g_window);
    SDL_RaiseWindow(g_window);
  }
}

void SdlHost::DesktopSize(int* width, int* height) {
  SDL_DisplayMode mode;
  if (InitVideo() && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    *width = mode.w;
    *height = mode.h;
  } else {
    *width = 800;
    *height = 600;
  }
}

void SdlHost::SetSystemCursorVisible(bool visible) {
  if (InitVideo()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlHost::EnterDisplayMode(int width, int height) {
  if (!g_window) return false;
  g_logicalW = width;
  g_logicalH = height;
  SDL_SetWindowFullscreen(g_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  if (!g_renderer) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!g_renderer) g_renderer = SDL_CreateRenderer(g_window, -1, 0);
    if (!g_renderer) return false;
  }
  SDL_RenderSetLogicalSize(g_renderer, width, height);
  if (!g_texture) {
    g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
  }
  return g_texture != nullptr;
}

void SdlHost::Present(const std::uint16_t* pixels, int pitch) {
  if (!g_renderer || !g_texture) return;
  SDL_UpdateTexture(g_texture, nullptr, pixels, pitch);
  SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
  SDL_RenderClear(g_renderer);
  SDL_RenderCopy(g_renderer, g_texture, nullptr, nullptr);
  SDL_RenderPresent(g_renderer);
}

void SdlHost::CursorPosition(int* x, int* y) {
  int wx = 0, wy = 0;
  SDL_GetMouseState(&wx, &wy);
  float lx = static_cast<float>(wx), ly = static_cast<float>(wy);
  if (g_renderer) SDL_RenderWindowToLogical(g_renderer, wx, wy, &lx, &ly);
  *x = SDL_clamp(static_cast<int>(lx), 0, g_logicalW - 1);
  *y = SDL_clamp(static_cast<int>(ly), 0, g_logicalH - 1);
}
