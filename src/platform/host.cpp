/*
 * Holds one process-wide host pointer; host() aborts with a message when none is set, and SetHost
 * swaps it.
 */
#include "platform/host.h"

#include <cstdio>
#include <cstdlib>

namespace {
Host* g_host = nullptr;
}

Host& host() {
  if (!g_host) {
    std::fputs("tarnello: the platform layer was used before a host was set\n", stderr);
    std::abort();
  }
  return *g_host;
}

Host* SetHost(Host* h) {
  Host* previous = g_host;
  g_host = h;
  return previous;
}
