// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Proves that a saved game reaches the disk whole or not at all, through
// links and with the file's permissions kept, and that reading refuses
// devices, endless files and faults without changing the game.

#include "savegame/SavedGameFile.h"

#include "GameStates.h"
#include "Messages.h"
#include "TempFolder.h"

#include "savegame/SavedGame.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kivra {
namespace {

using test::Before;
using test::Saved;
using test::Text;
using test::With;

const GameState kExampleGame = With(Before(), {2, 3, Number(40), 12, Number(57), 35, 8});
const std::string kEarlier = "the earlier file\n";

class SavedGameFileTest : public test::TempFolderTest {
protected:
    // Restores the umask a test changed, so the tests do not depend on order.
    void TearDown() override {
        umask(savedUmask_);
        TempFolderTest::TearDown();
    }

    mode_t Mode(const std::string& path) {
        struct stat status {};
        EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
        return status.st_mode & 07777;
    }

    mode_t savedUmask_ = [] {
        const mode_t m = umask(022);
        umask(m);
        return m;
    }();
};

// ---------------------------------------------------------------- saving

// A save writes exactly the saved-game bytes and nothing else in the folder.
TEST_F(SavedGameFileTest, SaveWritesTheBytesAndLeavesNoTemporaryFile) {
    const std::string path = Path("game.kvr");
    const std::optional<FileError> error = WriteSavedGameFile(path, kExampleGame);
    ASSERT_FALSE(error) << test::Message(*error);
    EXPECT_EQ(ReadFile(path), test::kWorkedExample);
    EXPECT_EQ(Names(), std::set<std::string>{"game.kvr"});
}

// A second save under the same name replaces the first file entirely, even a
// longer one, and keeps the permissions the player gave it.
TEST_F(SavedGameFileTest, SaveReplacesAnEarlierFileAndKeepsItsPermissions) {
    const std::string path = Path("game.kvr");
    WriteFile(path, std::string(1000, 'x'));
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_FALSE(WriteSavedGameFile(path, kExampleGame));
    EXPECT_EQ(ReadFile(path), test::kWorkedExample);
    EXPECT_EQ(Mode(path), 0640u);
}

// A new file gets the usual permissions: 0666 less the umask.
TEST_F(SavedGameFileTest, NewFileFollowsTheUmask) {
    umask(027);
    ASSERT_FALSE(WriteSavedGameFile(Path("a.kvr"), kExampleGame));
    EXPECT_EQ(Mode(Path("a.kvr")), 0640u);
    umask(0);
    ASSERT_FALSE(WriteSavedGameFile(Path("b.kvr"), kExampleGame));
    EXPECT_EQ(Mode(Path("b.kvr")), 0666u);
}

// Saving to a symbolic link writes the file it points to and keeps the link.
TEST_F(SavedGameFileTest, SaveThroughALinkKeepsTheLink) {
    ASSERT_EQ(mkdir(Path("real").c_str(), 0700), 0);
    WriteFile(Path("real/game.kvr"), kEarlier);
    ASSERT_EQ(symlink("real/game.kvr", Path("link.kvr").c_str()), 0);
    ASSERT_EQ(symlink("no-such.kvr", Path("dangling.kvr").c_str()), 0);

    ASSERT_FALSE(WriteSavedGameFile(Path("link.kvr"), kExampleGame));
    ASSERT_FALSE(WriteSavedGameFile(Path("dangling.kvr"), kExampleGame));

    struct stat status {};
    ASSERT_EQ(lstat(Path("link.kvr").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(ReadFile(Path("real/game.kvr")), test::kWorkedExample);
    ASSERT_EQ(lstat(Path("dangling.kvr").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(ReadFile(Path("no-such.kvr")), test::kWorkedExample);
    EXPECT_EQ(Names(Path("real")), std::set<std::string>{"game.kvr"});
}

struct SaveFailure {
    std::string name;
    std::string target; // the name saved to, inside the test's folder
    std::string reason; // what the message must say
    int systemError;    // the errno reported, 0 when no system call failed
};

class SaveFailureTest : public SavedGameFileTest, public ::testing::WithParamInterface<SaveFailure> {
protected:
    // A folder with an earlier save, a plain file, a folder holding a file, a
    // FIFO and a loop of links: the targets the cases below save to.
    void SetUp() override {
        SavedGameFileTest::SetUp();
        WriteFile(Path("earlier.kvr"), kEarlier);
        WriteFile(Path("plain"), kEarlier);
        ASSERT_EQ(mkdir(Path("folder.kvr").c_str(), 0700), 0);
        WriteFile(Path("folder.kvr/inside"), kEarlier);
        ASSERT_EQ(mkfifo(Path("fifo.kvr").c_str(), 0600), 0);
        ASSERT_EQ(symlink("loop2", Path("loop1").c_str()), 0);
        ASSERT_EQ(symlink("loop1", Path("loop2").c_str()), 0);
        before_ = Names();
    }

    std::set<std::string> before_;
};

// The save fails with the system's reason, names the file, changes no file
// and leaves no temporary file behind.
TEST_P(SaveFailureTest, FailsAndChangesNoFile) {
    const SaveFailure& c = GetParam();
    const std::string path = Path(c.target);
    const std::optional<FileError> error = WriteSavedGameFile(path, kExampleGame);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->systemError, c.systemError);
    EXPECT_EQ(test::Message(*error).rfind("KIVRA could not save the game to \"" + path + "\": ", 0), 0u)
        << test::Message(*error);
    EXPECT_NE(test::Message(*error).find(c.reason), std::string::npos) << test::Message(*error);
    EXPECT_EQ(Names(), before_);
    EXPECT_EQ(Names(Path("folder.kvr")), std::set<std::string>{"inside"});
    EXPECT_EQ(ReadFile(Path("earlier.kvr")), kEarlier);
    EXPECT_EQ(ReadFile(Path("folder.kvr/inside")), kEarlier);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, SaveFailureTest,
    ::testing::Values(SaveFailure{"MissingFolder", "missing/game.kvr", "No such file or directory.", ENOENT},
                      // named as the player sees it, not in escaped bytes
                      SaveFailure{"MissingCyrillicFolder", "Документы/game.kvr", "No such file or directory.",
                                  ENOENT},
                      SaveFailure{"ParentIsAFile", "plain/game.kvr", "Not a directory.", ENOTDIR},
                      SaveFailure{"NameIsAFolder", "folder.kvr", "Is a directory.", EISDIR},
                      SaveFailure{"NameEndsInASlash", "earlier.kvr/", "Not a directory.", ENOTDIR},
                      SaveFailure{"NameIsAFifo", "fifo.kvr", "it is not a regular file", 0},
                      SaveFailure{"LoopOfLinks", "loop1", "Too many levels of symbolic links.", ELOOP},
                      SaveFailure{"NameTooLong", std::string(300, 'n'), "File name too long.", ENAMETOOLONG}),
    [](const auto& info) { return info.param.name; });

// A write that fails halfway (here the file-size limit, which binds root as
// well) leaves the earlier file as it was and no temporary file behind.
TEST_F(SavedGameFileTest, FailedWriteKeepsTheEarlierFile) {
    const std::string path = Path("game.kvr");
    WriteFile(path, kEarlier);
    const auto names = Names();

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::optional<FileError> error = WriteSavedGameFile(path, kExampleGame);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->systemError, EFBIG);
    EXPECT_EQ(test::Message(*error), "KIVRA could not save the game to \"" + path + "\": File too large.");
    EXPECT_EQ(ReadFile(path), kEarlier);
    EXPECT_EQ(Names(), names);
}

// Root keeps root's rights, as writing in place would: it replaces a
// write-protected file and keeps the file's mode.
TEST_F(SavedGameFileTest, RootReplacesAWriteProtectedFile) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root ignores permission bits";
    }
    const std::string path = Path("game.kvr");
    WriteFile(path, kEarlier);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ASSERT_FALSE(WriteSavedGameFile(path, kExampleGame));
    EXPECT_EQ(ReadFile(path), test::kWorkedExample);
    EXPECT_EQ(Mode(path), 0444u);
}

// The cases that hang on permission bits, which root ignores. CI runs them as
// an unprivileged user (the savegame.unprivileged test), where none may skip.
class PermissionTest : public SavedGameFileTest {
protected:
    void SetUp() override {
        if (geteuid() == 0) {
            GTEST_SKIP() << "root ignores permission bits";
        }
        SavedGameFileTest::SetUp();
    }
};

// A saved game made read-only to keep it safe is never replaced, also when
// the name saved to is a link to it: the message names the name saved to,
// the file stays byte for byte and no temporary file is left behind.
TEST_F(PermissionTest, WriteProtectedFileIsNeverReplaced) {
    WriteFile(Path("game.kvr"), kEarlier);
    ASSERT_EQ(chmod(Path("game.kvr").c_str(), 0444), 0);
    ASSERT_EQ(symlink("game.kvr", Path("link.kvr").c_str()), 0);
    const auto names = Names();
    for (const std::string name : {"game.kvr", "link.kvr"}) {
        const std::string path = Path(name);
        const std::optional<FileError> error = WriteSavedGameFile(path, kExampleGame);
        ASSERT_TRUE(error) << name;
        EXPECT_EQ(test::Message(*error),
                  "KIVRA could not save the game to \"" + path + "\": it is write-protected.");
        EXPECT_EQ(ReadFile(Path("game.kvr")), kEarlier);
        EXPECT_EQ(Mode(Path("game.kvr")), 0444u);
        EXPECT_EQ(Names(), names);
    }
}

// A folder the player may not write to refuses the save and keeps the
// earlier file.
TEST_F(PermissionTest, ReadOnlyFolderRefusesTheSave) {
    const std::string path = Path("game.kvr");
    WriteFile(path, kEarlier);
    ASSERT_EQ(chmod(folder_.c_str(), 0500), 0);
    const std::optional<FileError> error = WriteSavedGameFile(path, kExampleGame);
    ASSERT_EQ(chmod(folder_.c_str(), 0700), 0);
    ASSERT_TRUE(error);
    EXPECT_EQ(test::Message(*error), "KIVRA could not save the game to \"" + path + "\": Permission denied.");
    EXPECT_EQ(ReadFile(path), kEarlier);
    EXPECT_EQ(Names(), std::set<std::string>{"game.kvr"});
}

// ---------------------------------------------------------------- reading

// A saved game on disk reads into the game; only the seven variables change.
TEST_F(SavedGameFileTest, ReadsASavedGame) {
    WriteFile(Path("game.kvr"), test::kWorkedExample);
    GameState game = Before();
    const std::optional<FileError> error = ReadSavedGameFile(Path("game.kvr"), game);
    ASSERT_FALSE(error) << test::Message(*error);
    EXPECT_EQ(game, test::WorkedExampleRead());
}

// A file far longer than a saved game is read only up to the seventh line:
// what follows, however much, makes no difference.
TEST_F(SavedGameFileTest, ReadsTheStartOfALongFile) {
    WriteFile(Path("long.kvr"), test::kWorkedExample + std::string(100000, '\xFF'));
    GameState game = Before();
    ASSERT_FALSE(ReadSavedGameFile(Path("long.kvr"), game));
    EXPECT_EQ(game, test::WorkedExampleRead());
}

// A valid file of seven of the longest lines, far more than a short buffer
// holds, is read whole: the reader takes all that a saved game may need.
TEST_F(SavedGameFileTest, ReadsAFileOfTheLongestLines) {
    const auto padded = [](const std::string& number) {
        return std::string(kMaxSavedGameLineLength - number.size(), '0') + number;
    };
    std::string bytes;
    for (const char* number : {"2", "3", "40", "12", "57", "35", "8"}) {
        bytes += padded(number) + "\r\n";
    }
    ASSERT_GT(bytes.size(), 3 * 1024u);
    ASSERT_LE(bytes.size(), kMaxSavedGameBytes);
    WriteFile(Path("long-lines.kvr"), bytes);
    GameState game = Before();
    const std::optional<FileError> error = ReadSavedGameFile(Path("long-lines.kvr"), game);
    ASSERT_FALSE(error) << test::Message(*error);
    EXPECT_EQ(game, With(Before(), {2, 3, Text(padded("40"), 40), 12, Text(padded("57"), 57), 35, 8}));
}

struct ReadFailure {
    std::string name;
    std::string path; // inside the test's folder unless it starts with '/'
    std::string reason;
    int systemError;
    int line;
};

class ReadFailureTest : public SavedGameFileTest, public ::testing::WithParamInterface<ReadFailure> {
protected:
    void SetUp() override {
        SavedGameFileTest::SetUp();
        ASSERT_EQ(mkdir(Path("folder.kvr").c_str(), 0700), 0);
        ASSERT_EQ(mkfifo(Path("fifo.kvr").c_str(), 0600), 0);
        WriteFile(Path("bad.kvr"), "2\r\n3\r\n40\r\n12a\r\n57\r\n35\r\n8\r\n");
        WriteFile(Path("short.kvr"), "2\r\n3\r\n");
        // a huge file of zeros that takes no disk space: only its start may be read
        const int fd = open(Path("huge.kvr").c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, off_t{1} << 34), 0);
        close(fd);
    }
};

// The file is refused with a message that names it and says what is wrong,
// quickly and without waiting on it, and the game is left as it was.
TEST_P(ReadFailureTest, IsRefusedAndChangesNothing) {
    const ReadFailure& c = GetParam();
    const std::string path = c.path[0] == '/' ? c.path : Path(c.path);
    GameState game = Before();
    const std::optional<FileError> error = ReadSavedGameFile(path, game);
    ASSERT_TRUE(error);
    EXPECT_EQ(test::Message(*error).rfind("KIVRA could not open the saved game \"" + path + "\"", 0), 0u)
        << test::Message(*error);
    EXPECT_NE(test::Message(*error).find(c.reason), std::string::npos) << test::Message(*error);
    EXPECT_EQ(error->systemError, c.systemError);
    EXPECT_EQ(error->refused ? error->refused->line : 0, c.line);
    EXPECT_EQ(game, Before());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadFailureTest,
    ::testing::Values(
        ReadFailure{"Missing", "missing.kvr", ": No such file or directory.", ENOENT, 0},
        ReadFailure{"Folder", "folder.kvr", ": it is a folder, not a saved game.", 0, 0},
        ReadFailure{"FifoWithoutWriter", "fifo.kvr",
                    ": it is not a regular file, so it cannot be a saved game.", 0, 0},
        ReadFailure{"EndlessDevice", "/dev/zero", ": it is not a regular file", 0, 0},
        ReadFailure{"HugeFileOfZeros", "huge.kvr",
                    ". The file does not look like a saved KIVRA game: line 1 is longer than 512 characters.",
                    0, 1},
        ReadFailure{"BadLine", "bad.kvr",
                    ". Line 4 holds \"12a\", but it must be a whole number from -32768 to 32767.", 0, 4},
        ReadFailure{"TooShort", "short.kvr",
                    ". The file has only 2 lines, but a saved KIVRA game has 7 lines.", 0, 3}),
    [](const auto& info) { return info.param.name; });

// A file the player may not read is refused in the system's words. Root
// reads any file, so the case needs another user.
TEST_F(PermissionTest, UnreadableFileIsRefused) {
    WriteFile(Path("game.kvr"), test::kWorkedExample);
    ASSERT_EQ(chmod(Path("game.kvr").c_str(), 0200), 0);
    GameState game = Before();
    const std::optional<FileError> error = ReadSavedGameFile(Path("game.kvr"), game);
    ASSERT_TRUE(error);
    EXPECT_EQ(test::Message(*error),
              "KIVRA could not open the saved game \"" + Path("game.kvr") + "\": Permission denied.");
    EXPECT_EQ(game, Before());
}

// Saved and read back through the disk, a game with texts in its score and
// upper end gives the same variables.
TEST_F(SavedGameFileTest, SaveThenReadGivesTheSameVariables) {
    const GameState saved = With(Before(), {4, 1, Text(" 040", 40), 12, Text("057", 57), 35, 5});
    ASSERT_FALSE(WriteSavedGameFile(Path("game.kvr"), saved));
    GameState read;
    ASSERT_FALSE(ReadSavedGameFile(Path("game.kvr"), read));
    read.lastTry = saved.lastTry;
    EXPECT_EQ(read, saved);
}

} // namespace
} // namespace kivra
