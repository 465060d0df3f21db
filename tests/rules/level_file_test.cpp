/*
 * Checks how Game::LoadLevel reads Level/Level.dat from the working directory into the board. The
 * LevelFile fixture fills every cell with the kKept sentinel, writes the file into a scratch
 * folder and runs LoadLevel from there, so the Rows picture shows exactly which cells the load
 * wrote. A table of texts pins down the reading rules for spacing, line ends, short and long rows,
 * signs, overflow and binary bytes. Other tests check that nothing but the board changes and that
 * random bytes raise no message. They also check that an unreadable file ends the process through
 * the scripted host in a fixed order of calls.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/game.h"
#include "support/test_host.h"
#include "support/working_dir.h"

namespace {
// A cell that the load left alone keeps this value.
constexpr int kKept = 4242;

// The line of row r in which cell (r, c) holds 10r + c, so a misplaced number
// shows at once.
std::string Line(int r) {
  std::string line;
  // Row 3, for example, gives "30 31 32 33 34 35 36 37"; only the first number has no leading
  // space.
  for (int c = 0; c < BoardSize; ++c) line += (c ? " " : "") + std::to_string(10 * r + c);
  return line;
}

std::string Lines(int from, int to, const char* end = "\n") {
  std::string text;
  for (int r = from; r <= to; ++r) text += Line(r) + end;
  return text;
}

// The board as 8 lines of 8 numbers, "." for a kept cell.
std::vector<std::string> Rows(const Game& game) {
  std::vector<std::string> rows;
  for (const auto& line : game.board) {
    std::string row;
    for (int c = 0; c < BoardSize; ++c) {
      // Kept cells print as ".", so a row the load skipped reads ". . . . . . . .".
      row += (c ? " " : "") + (line[c] == kKept ? std::string(".") : std::to_string(line[c]));
    }
    rows.push_back(row);
  }
  return rows;
}

// Rows `head`, then the lines of rows from..to, then `tail`; the rest kept.
std::vector<std::string> Expect(std::vector<std::string> first, int from, int to,
                                const std::vector<std::string>& tail = {}) {
  for (int r = from; r <= to; ++r) first.push_back(Line(r));
  first.insert(first.end(), tail.begin(), tail.end());
  while (first.size() < BoardSize) first.push_back(". . . . . . . .");
  return first;
}

// A string literal with its NUL bytes.
template <size_t N>
std::string Bytes(const char (&text)[N]) {
  // N - 1 drops only the literal's terminating NUL; NULs inside the text stay in the string, where
  // a const char* constructor would stop at the first one.
  return std::string(text, N - 1);
}

class LevelFile : public testing::Test {
 protected:
  LevelFile() {
    for (auto& line : game.board) {
      for (int& cell : line) cell = kKept;
    }
  }

  void Load(const std::string& content) {
    dir.Write("Level/Level.dat", content);
    // LoadLevel opens a relative path, so it runs with the scratch folder as working directory for
    // as long as `in` lives.
    WorkingDir in(dir.path());
    game.LoadLevel();
  }

  TestHost testHost;
  ScratchDir dir;
  Game game;
};

struct ReadCase {
  const char* name;
  std::string content;
  std::vector<std::string> rows;
};

TEST_F(LevelFile, ReadsAsTheReadingRulesSay) {
  // Traces of the rules: "0 1 0 1" then "0 1 0 1 2 2" fill row 0 with eight numbers and drop the
  // two left over on that line; in "-1 +2 - 3 +x 5 6 7" the bare "-" leaves cell 2 kept and from
  // "+x" on the row stays kept; 2147483648 is stored as 2147483647 and -2147483649 as -2147483648.
  const ReadCase cases[] = {
      {"eight lines of eight numbers", Lines(0, 7), Expect({}, 0, 7)},
      {"no line feed after the last line", Lines(0, 6) + Line(7), Expect({}, 0, 7)},
      {"CR LF line ends", Lines(0, 7, "\r\n"), Expect({}, 0, 7)},
      {"tabs, blank lines and spaces", "\n\n\t" + Lines(0, 3) + "  \n\n" + Lines(4, 7), Expect({}, 0, 7)},
      {"text after the eighth row", Lines(0, 7) + "junk\n99 99 99 99 99 99 99 99\n", Expect({}, 0, 7)},
      {"a long line: numbers after the eighth ignored", "0 1 0 1 0 1 0 1 9 9\n" + Lines(1, 7),
       Expect({"0 1 0 1 0 1 0 1"}, 1, 7)},
      {"a short line continues on the next", "0 1 0 1\n0 1 0 1 2 2\n" + Lines(1, 7),
       Expect({"0 1 0 1 0 1 0 1"}, 1, 7)},
      {"a non-numeric token keeps the rest of its row", "0 1 x 3 4 5 6 7\n" + Lines(1, 7),
       Expect({"0 1 . . . . . ."}, 1, 7)},
      {"digits run into text", "12ab 3 4 5 6 7 8 9\n" + Lines(1, 7), Expect({"12 . . . . . . ."}, 1, 7)},
      {"a short file keeps the rows it lacks", Lines(0, 4), Expect({}, 0, 4)},
      {"a file ending inside a row", Lines(0, 1) + "1 2 3", Expect({}, 0, 1, {"1 2 3 . . . . ."})},
      {"an empty file", "", Expect({}, 0, -1)},
      {"only white space", " \r\n\t\n", Expect({}, 0, -1)},
      {"signs; a sign without digits gives no number", "-1 +2 - 3 +x 5 6 7\n" + Lines(1, 7),
       Expect({"-1 2 . 3 . . . ."}, 1, 7)},
      {"values outside 0..4 are stored", "7 -1 5 3 4 0 100 007\n" + Lines(1, 7),
       Expect({"7 -1 5 3 4 0 100 7"}, 1, 7)},
      {"numbers beyond 32 bits are held at the nearest 32-bit value",
       "99999999999999999999999999 -99999999999999999999 2147483647 2147483648 -2147483648 "
       "-2147483649 00000000000000000000000000001 4294967297\n" +
           Lines(1, 7),
       Expect({"2147483647 -2147483648 2147483647 2147483647 -2147483648 -2147483648 1 2147483647"}, 1, 7)},
      {"binary bytes spoil only their own row", Bytes("\x7f\xff\x00 5 6\n") + Lines(1, 7),
       Expect({". . . . . . . ."}, 1, 7)},
      {"a NUL after a number", Bytes("1 2\0 3\n") + Lines(1, 7), Expect({"1 2 . . . . . ."}, 1, 7)},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture fills the board only once per test, so every case restores the sentinel before
    // its load.
    for (auto& line : game.board) {
      for (int& cell : line) cell = kKept;
    }
    Load(c.content);
    EXPECT_EQ(Rows(game), c.rows);
  }
  // None of these texts, however malformed, may raise a message box; only an unreadable file does.
  EXPECT_TRUE(testHost.messageBoxes.empty());
}

TEST_F(LevelFile, TouchesNothingButTheBoard) {
  game.blueCaptures = 3;
  game.greenCaptures = 4;
  game.selectedRow = 2;
  game.selectedCol = 5;
  game.selectedPlayer = PlayerGreen;
  game.currentPlayer = PlayerGreen;
  game.clicked = 1;
  // Each field set above must come back unchanged from a load of a well-formed file.
  Load(Lines(0, 7));
  EXPECT_EQ(game.blueCaptures, 3);
  EXPECT_EQ(game.greenCaptures, 4);
  EXPECT_EQ(game.selectedRow, 2);
  EXPECT_EQ(game.selectedCol, 5);
  EXPECT_EQ(game.selectedPlayer, PlayerGreen);
  EXPECT_EQ(game.currentPlayer, PlayerGreen);
  EXPECT_EQ(game.clicked, 1);
}

TEST_F(LevelFile, RandomBytesLoadWithoutHarm) {
  // The fixed seed repeats the same 20 rounds; each writes between 1 and 4096 random bytes, NULs
  // included, and only the absence of a message box is checked, not the board.
  std::mt19937 random(2024);
  for (int round = 0; round < 20; ++round) {
    std::string junk(1 + random() % 4096, '\0');
    for (char& ch : junk) ch = static_cast<char>(random() % 256);
    Load(junk);
  }
  EXPECT_TRUE(testHost.messageBoxes.empty());
}

// A level file that cannot be read shows its message once the game has been
// told; the objects are released only after the box is closed, and the process
// ends at once with -1.
class UnreadableLevelFile : public LevelFile {
 protected:
  void ExpectFatal() {
    // Gives the game objects from the test host, so the fatal path has a surface and a DirectDraw
    // object whose release shows in the trace.
    game.texBoard = new IDirectDrawSurface7(1, 1);
    game.directDraw = new IDirectDraw7;
    // The addresses are kept here because the game clears its pointers on release, and the trace
    // must still be matched against them.
    const void* texBoard = game.texBoard;
    const void* directDraw = game.directDraw;
    bool heldWhileShown = false;
    // The hook runs while the box is shown and records whether both objects were still held at
    // that moment.
    testHost.onMessageBox = [&] { heldWhileShown = game.texBoard && game.directDraw; };

    WorkingDir in(dir.path());
    // Ending the process shows up as an ExitCalled exception; reaching ADD_FAILURE means LoadLevel
    // returned instead.
    try {
      game.LoadLevel();
      ADD_FAILURE() << "LoadLevel returned";
    } catch (const ExitCalled& exit) {
      EXPECT_EQ(exit.status, -1);
      EXPECT_TRUE(exit.atOnce);
    }
    ASSERT_EQ(testHost.messageBoxes.size(), 1u);
    EXPECT_EQ(testHost.messageBoxes[0].text, "Level file can't be opened!");
    EXPECT_EQ(testHost.messageBoxes[0].caption, "Game");
    EXPECT_TRUE(heldWhileShown);
    EXPECT_EQ(game.texBoard, nullptr);
    EXPECT_EQ(game.directDraw, nullptr);

    std::vector<std::pair<std::string, const void*>> calls;
    for (const TraceEntry& e : testHost.trace) calls.emplace_back(e.operation, e.object);
    // The order is required: the message first, then the surface released before DirectDraw, and
    // only then the exit.
    const std::vector<std::pair<std::string, const void*>> expected = {
        {"MessageBoxA", nullptr},
        {"IDirectDrawSurface7::Release", texBoard},
        {"IDirectDraw7::Release", directDraw},
        {"ExitProcess", nullptr},
    };
    EXPECT_EQ(calls, expected);
    // The failed load must leave every cell at the sentinel.
    for (const auto& line : game.board) {
      for (int cell : line) EXPECT_EQ(cell, kKept);
    }
  }
};

TEST_F(UnreadableLevelFile, MissingFileShowsTheMessageAndEnds) { ExpectFatal(); }

TEST_F(UnreadableLevelFile, MissingFolderShowsTheMessageAndEnds) {
  // A good file in another folder must not be found.
  dir.Write("Other/Level.dat", Lines(0, 7));
  ExpectFatal();
}

TEST_F(UnreadableLevelFile, FolderInPlaceOfTheFileCountsAsMissing) {
  // A directory named Level.dat stands where the file is looked for and has to be reported like a
  // missing file.
  std::filesystem::create_directories(dir.path() / "Level" / "Level.dat");
  ExpectFatal();
}

TEST(LevelData, ShippedLevelIsTheStandardOpening) {
  TestHost testHost;
  Game game;
  {
    // Reads the shipped level from the data folder that the build names in TARNELLO_DATA_DIR.
    WorkingDir in(TARNELLO_DATA_DIR);
    game.LoadLevel();
  }
  for (int r = 0; r < BoardSize; ++r) {
    for (int c = 0; c < BoardSize; ++c) {
      const bool dark = (r + c) % 2 == 1;
      // Light squares, where r + c is even, are empty; dark squares hold Blue on rows 0 to 2,
      // Green on rows 5 to 7 and nothing on rows 3 and 4, so (0,1) is Blue, (5,0) Green and (3,0)
      // empty.
      const int expected = !dark ? CellEmpty : r <= 2 ? CellBlue : r >= 5 ? CellGreen : CellEmpty;
      EXPECT_EQ(game.board[r][c], expected) << "row " << r << ", column " << c;
    }
  }
}
}  // namespace
