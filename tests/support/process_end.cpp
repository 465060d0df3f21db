/*
 * Frees what a run leaves behind: the DirectDraw objects the trace shows as queried but not
 * released, then the game record and whatever it holds.
 */
#include "support/process_end.h"

#include <set>

#include "app/game.h"
#include "platform/unknown.h"
#include "support/test_host.h"

void EndScriptedProcess(const TestHost& host) {
  // The first DirectDraw objects still alive are found through the trace.
  std::set<const void*> firstObjects;
  for (const TraceEntry& e : host.trace) {
    if (e.operation == "IDirectDraw::QueryInterface") firstObjects.insert(e.object);
    if (e.operation == "IDirectDraw::Release") firstObjects.erase(e.object);
  }
  // One Release for each object, and an object queried twice appears only once in the set.
  for (const void* object : firstObjects) const_cast<Unknown*>(static_cast<const Unknown*>(object))->Release();
  if (g_game) {
    g_game->ReleaseAll();
    g_game->ReleaseKeyboard();
    delete g_game;
    g_game = nullptr;
  }
}
