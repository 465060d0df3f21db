// What the end of the process frees after a game run on the TestHost: the game
// record, which the program never deletes, with whatever it still holds, and the
// first display object that a failed display set-up leaves behind.
#pragma once

class TestHost;

void EndScriptedProcess(const TestHost& host);
