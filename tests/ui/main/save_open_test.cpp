// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SAVE and OPEN from the window: the dialogs they ask for, the game and the
// displays they bring back, and that a cancel or a fault leaves the game,
// every display and the pointer exactly as they were, a fault's message
// showing only once the busy pointer is gone.

#include "MainWindowFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace kivra::test {
namespace {

class SaveOpenTest : public MainWindowTest {
protected:
    QString PathOf(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    void Save(const QString& path) {
        services.fileNames.push_back(path);
        Click("cmdSave");
    }
    void Open(const QString& path) {
        services.fileNames.push_back(path);
        Click("cmdopen");
    }

    // Everything a command could change.
    struct Everything {
        GameState game;
        double entry;
        Screen screen;
        bool busy;
        friend bool operator==(const Everything&, const Everything&) = default;
    };
    Everything Now() const { return {game, window->Entry(), Look(), services.busy}; }

    QTemporaryDir folder;
};

TEST_F(SaveOpenTest, SavedGameComesBackWithTheSingleBlankRangeAndTheChancesLeft) {
    Submit(12);
    Submit(57);
    Submit(5); // out of range, but counted
    Key(42);
    const GameState saved = game;
    Save(PathOf("game.kvr"));
    ASSERT_TRUE(services.messages.empty()) << services.messages.front().toStdString();

    services.now = TimeFor(5);
    Submit(40); // judged against the hidden number: a round won, a new one started
    ASSERT_NE(game, saved);
    const Screen before = Look();
    Key(42);
    Open(PathOf("game.kvr"));
    ASSERT_TRUE(services.messages.empty()) << services.messages.front().toStdString();

    GameState expected = saved;
    expected.lastTry = game.lastTry; // not in the file
    // the score and the upper end come back as the texts of their lines
    expected.score = NumberOrText{0, std::string("0")};
    expected.highBound = NumberOrText{57, std::string("57")};
    EXPECT_EQ(game, expected);
    EXPECT_EQ(window->Entry(), 0);
    Screen shown = before;
    shown.range = QStringLiteral("FROM 12 TO 57");
    shown.chances = QStringLiteral("7");
    shown.entry = QStringLiteral("42"); // keeps its text although the entry is 0
    EXPECT_EQ(Look(), shown);

    Click("Cmd7");
    EXPECT_EQ(Label("Label5")->text(), QStringLiteral("7"));

    ASSERT_EQ(services.fileRequests.size(), 2u);
    EXPECT_EQ(services.fileRequests[0].kind, platform::FileDialogKind::Save);
    EXPECT_EQ(services.fileRequests[0].filter,
              QStringLiteral("KIVRA file (*.kvr)|*.kvr|All Files (*.*)|*.*"));
    EXPECT_EQ(services.fileRequests[1].kind, platform::FileDialogKind::Open);
    EXPECT_EQ(services.fileRequests[1].filter, QStringLiteral("kivra file (*.kvr)|*.kvr"));
    for (const platform::FileRequest& request : services.fileRequests)
        EXPECT_EQ(request.parent, window.get());
    EXPECT_EQ(services.busyCalls, (std::vector<bool>{true, false, true, false}));
}

// Each showing of either dialog opens on the file last chosen in either one:
// the first in the documents folder, and a cancel keeps the held name.
TEST_F(SaveOpenTest, DialogsKeepTheLastChosenFile) {
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("other")));
    Save(PathOf("one.kvr"));
    Save(PathOf("other/two.kvr"));
    Open(PathOf("one.kvr"));
    Click("cmdSave"); // cancelled
    Click("cmdopen"); // cancelled
    ASSERT_TRUE(services.messages.empty()) << services.messages.front().toStdString();

    struct Start {
        QString folder;
        QString name;
    };
    const std::vector<Start> expected{{QString(), QString()},
                                      {folder.path(), QStringLiteral("one.kvr")},
                                      {PathOf("other"), QStringLiteral("two.kvr")},
                                      {folder.path(), QStringLiteral("one.kvr")},
                                      {folder.path(), QStringLiteral("one.kvr")}};
    ASSERT_EQ(services.fileRequests.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(services.fileRequests[i].startFolder, expected[i].folder) << "showing " << i + 1;
        EXPECT_EQ(services.fileRequests[i].startName, expected[i].name) << "showing " << i + 1;
    }
}

TEST_F(SaveOpenTest, CancelledDialogsChangeNothing) {
    Submit(30);
    const Everything before = Now();
    Click("cmdSave");
    Click("cmdopen");
    EXPECT_EQ(Now(), before);
    EXPECT_TRUE(services.busyCalls.empty());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(SaveOpenTest, OpenWhileThePromptShowsKeepsThePromptAndStartsNoRound) {
    WriteFile(PathOf("five.kvr"), "5\r\n2\r\n60\r\n10\r\n057\r\n33\r\n8\r\n");
    game.rounds = 4;
    Submit(40);
    const Screen prompt = Look();
    const int reads = services.clockReads;
    Open(PathOf("five.kvr"));

    Screen expected = prompt;
    expected.range = QStringLiteral("FROM 10 TO 057");
    expected.chances = QStringLiteral("6");
    EXPECT_EQ(Look(), expected);
    EXPECT_EQ(game.rounds, 5); // no end-of-game check
    EXPECT_EQ(game.target, 33);
    EXPECT_EQ(services.clockReads, reads);
    EXPECT_EQ(heard.size(), 1u); // only the prompt's own sound
}

struct Fault {
    const char* what;
    bool save;
    QString (*path)(const QTemporaryDir&);
    QByteArray contents; // written to the path first, when not empty
};

const Fault kFaults[] = {
    {"a missing file", false, [](const QTemporaryDir& d) { return d.filePath("missing.kvr"); }, {}},
    {"a refused file", false, [](const QTemporaryDir& d) { return d.filePath("junk.kvr"); }, "1\r\nlots\r\n"},
    {"a folder given as the file", false, [](const QTemporaryDir& d) { return d.path(); }, {}},
    {"a folder that does not exist",
     true,
     [](const QTemporaryDir& d) { return d.filePath("gone/game.kvr"); },
     {}},
    {"a folder in place of the file", true, [](const QTemporaryDir& d) { return d.path(); }, {}},
};

TEST_F(SaveOpenTest, FaultShowsOneMessageNamingTheFileAndChangesNothing) {
    for (const Fault& fault : kFaults) {
        SCOPED_TRACE(fault.what);
        const QString path = fault.path(folder);
        if (!fault.contents.isEmpty())
            WriteFile(path, fault.contents);
        Submit(30);
        Key(42);
        const Everything before = Now();
        services.messages.clear();
        services.busyAtMessage.clear();

        if (fault.save)
            Save(path);
        else
            Open(path);

        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_TRUE(services.messages[0].contains(QFileInfo(path).fileName()))
            << services.messages[0].toStdString();
        EXPECT_EQ(services.busyAtMessage, std::vector<bool>{false})
            << "the busy pointer showed with the message";
        EXPECT_EQ(Now(), before);
    }
}

// The captions OPEN writes for a file's range and chances: single blanks,
// the upper end as its line's text, and the chances left worked out beyond
// sixteen bits.
struct OpenedCaptions {
    const char* name;
    const char* bytes;
    const char* range;
    const char* chances;
};

class OpenedCaptionsTest : public SaveOpenTest, public testing::WithParamInterface<OpenedCaptions> {};

TEST_P(OpenedCaptionsTest, ShowsTheseCaptions) {
    const OpenedCaptions& c = GetParam();
    WriteFile(PathOf("game.kvr"), QByteArray(c.bytes));
    Open(PathOf("game.kvr"));
    ASSERT_TRUE(services.messages.empty()) << services.messages.front().toStdString();
    EXPECT_EQ(Label("txtfrmto")->text(), QString::fromLatin1(c.range));
    EXPECT_EQ(Label("txtch")->text(), QString::fromLatin1(c.chances));
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenedCaptionsTest,
    testing::Values(
        OpenedCaptions{"WorkedExample", "2\r\n3\r\n40\r\n12\r\n57\r\n35\r\n8\r\n", "FROM 12 TO 57", "5"},
        OpenedCaptions{"UpperEndKeepsItsText", "2\r\n3\r\n40\r\n012\r\n057\r\n35\r\n8\r\n", "FROM 12 TO 057",
                       "5"},
        OpenedCaptions{"ChancesLeftAboveSixteenBits", "0\r\n-32768\r\n0\r\n-5\r\n 1.50 \r\n0\r\n32767\r\n",
                       "FROM -5 TO  1.50 ", "65535"},
        OpenedCaptions{"ChancesLeftBelowSixteenBits", "0\r\n32767\r\n0\r\n0\r\n1\r\n0\r\n-32768\r\n",
                       "FROM 0 TO 1", "-65535"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kivra::test
