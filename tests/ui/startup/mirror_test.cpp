// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows in a language written right to left: every control of the main
// window and of the level window stands at the mirror image of its English
// place, the keypad as a block with its keys in their own order, the title
// windows as in English; and English places nothing differently for having
// had Hebrew installed before.

#include "FakeServices.h"
#include "QtPrinting.h"
#include "game/GameState.h"
#include "platform/Language.h"
#include "ui/Places.h"
#include "ui/Twips.h"
#include "ui/main/MainWindow.h"
#include "ui/startup/LeftTitleWindow.h"
#include "ui/startup/LevelWindow.h"
#include "ui/startup/RightTitleWindow.h"

#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QStyle>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace kivra {
namespace {

using platform::FakeServices;

// The keypad's keys, which keep their order inside the mirrored keypad.
const char* const kKeypad[] = {"Cmd0", "cmd1", "cmd2", "cmd3", "Cmd4",  "Cmd5",
                               "Cmd6", "Cmd7", "Cmd8", "Cmd9", "Cmddel"};

bool OnKeypad(const QString& name) {
    for (const char* key : kKeypad)
        if (name == QLatin1String(key))
            return true;
    return false;
}

// What a window shows of its layout: each named control's place and, for a
// text label, the side its text stands at once its own direction is taken into
// account.
struct Control {
    QRect place;
    Qt::Alignment side; // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter
    friend bool operator==(const Control&, const Control&) = default;
};

struct WindowLook {
    QSize size;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    std::map<QString, Control> controls;
};

// The side a label's text is drawn at, as QLabel resolves it: a relative
// alignment follows the direction of the text itself.
Qt::Alignment DrawnSide(const QLabel& label) {
    const Qt::LayoutDirection textDirection =
        label.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    return QStyle::visualAlignment(textDirection, label.alignment()) &
           (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);
}

WindowLook LookOf(const QWidget& window) {
    WindowLook look{window.size(), window.layoutDirection(), {}};
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->objectName().isEmpty())
            continue;
        // A picture fills its control, so only a text has a side.
        const auto* label = qobject_cast<const QLabel*>(child);
        const bool text = label && label->pixmap().isNull();
        look.controls[child->objectName()] = {child->geometry(), text ? DrawnSide(*label) : Qt::Alignment()};
    }
    return look;
}

// All four windows, made in the language installed.
struct Windows {
    WindowLook main;
    WindowLook level;
    WindowLook leftTitle;
    WindowLook rightTitle;
    QImage balloon;
};

class MirrorTest : public testing::Test {
protected:
    MirrorTest() {
        // A picture stands at its place with its own size, here 32 x 32,
        // smaller than the place: a mirrored picture keeps the place's right edge.
        fake.placeholderPictures = true;
        fake.now = TimeOfDay{12, 30, 15};
    }
    void TearDown() override { InstallLanguage(QLocale::c()); }

    Windows MakeWindows(const char* language) {
        EXPECT_EQ(InstallLanguage(QLocale(QString::fromLatin1(language))), QLatin1String(language))
            << language << " is not shipped";
        Windows made;
        GameState game;
        MainWindow main(game, fake, [] {});
        made.main = LookOf(main);
        QWidget* balloon = main.findChild<QWidget*>(QStringLiteral("Image2"));
        EXPECT_NE(balloon, nullptr);
        if (balloon)
            made.balloon = balloon->grab().toImage().convertToFormat(QImage::Format_RGB32);
        LevelWindow level(fake, [] {});
        made.level = LookOf(level);
        RightTitleWindow right(fake);
        LeftTitleWindow left(fake, right, [] {});
        made.leftTitle = LookOf(left);
        made.rightTitle = LookOf(right);
        return made;
    }

    FakeServices fake;
};

QRect Mirrored(const QRect& place, const QSize& window) {
    return QRect(window.width() - place.x() - place.width(), place.y(), place.width(), place.height());
}

Qt::Alignment MirroredSide(Qt::Alignment side) {
    if (side == Qt::AlignLeft)
        return Qt::AlignRight;
    if (side == Qt::AlignRight)
        return Qt::AlignLeft;
    return side;
}

std::string Describe(const QString& window, const QString& name, const Control& c) {
    return QStringLiteral("%1 %2 at (%3,%4 %5x%6) side %7")
        .arg(window, name)
        .arg(c.place.x())
        .arg(c.place.y())
        .arg(c.place.width())
        .arg(c.place.height())
        .arg(int(c.side))
        .toStdString();
}

// Each control of `rtl` stands where `expected` says, given its English look.
template <typename Expected>
void ExpectPlaces(const QString& window, const WindowLook& ltr, const WindowLook& rtl, Expected expected) {
    ASSERT_EQ(rtl.size, ltr.size) << window.toStdString();
    EXPECT_EQ(rtl.controls.size(), ltr.controls.size()) << window.toStdString();
    for (const auto& [name, english] : ltr.controls) {
        const auto found = rtl.controls.find(name);
        if (found == rtl.controls.end()) {
            ADD_FAILURE() << window.toStdString() << " " << name.toStdString() << " missing";
            continue;
        }
        const Control want = expected(name, english);
        EXPECT_EQ(found->second, want)
            << "is " << Describe(window, name, found->second) << "\nwant " << Describe(window, name, want);
    }
}

TEST_F(MirrorTest, HebrewMirrorsEveryControlButTheKeypadsOrderAndTheTitleWindows) {
    const Windows en = MakeWindows("en");
    const Windows he = MakeWindows("he");
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(en.main.direction, Qt::LeftToRight);
    EXPECT_EQ(he.main.direction, Qt::RightToLeft);
    EXPECT_EQ(he.level.direction, Qt::RightToLeft);

    // The keypad as a block: the smallest rectangle around its keys.
    QRect keypad;
    for (const char* key : kKeypad)
        keypad |= en.main.controls.at(QString::fromLatin1(key)).place;
    const QRect mirroredKeypad = Mirrored(keypad, en.main.size);
    const int keypadShift = mirroredKeypad.x() - keypad.x();

    ExpectPlaces(QStringLiteral("main"), en.main, he.main, [&](const QString& name, const Control& english) {
        if (OnKeypad(name))
            return Control{english.place.translated(keypadShift, 0), MirroredSide(english.side)};
        return Control{Mirrored(english.place, en.main.size), MirroredSide(english.side)};
    });
    ExpectPlaces(QStringLiteral("level"), en.level, he.level, [&](const QString&, const Control& english) {
        return Control{Mirrored(english.place, en.level.size), MirroredSide(english.side)};
    });
    const auto unchanged = [](const QString&, const Control& english) { return english; };
    ExpectPlaces(QStringLiteral("left title"), en.leftTitle, he.leftTitle, unchanged);
    ExpectPlaces(QStringLiteral("right title"), en.rightTitle, he.rightTitle, unchanged);
    EXPECT_EQ(he.leftTitle.direction, Qt::LeftToRight);

    // What a player sees of it: OPEN in the top right corner, the host at
    // the bottom right, the keys reading 1 2 3 and DEL before 0 from the left.
    const auto at = [&](const char* name) { return he.main.controls.at(QString::fromLatin1(name)).place; };
    EXPECT_EQ(at("cmdopen").topRight(), QPoint(he.main.size.width() - 1, 0));
    EXPECT_EQ(at("ass").right(), he.main.size.width() - 1);
    EXPECT_LT(at("cmd1").x(), at("cmd2").x());
    EXPECT_LT(at("cmd2").x(), at("cmd3").x());
    EXPECT_LT(at("Cmddel").x(), at("Cmd0").x());
    EXPECT_EQ(he.main.controls.at(QStringLiteral("txtfrmto")).side, Qt::AlignRight);
}

TEST_F(MirrorTest, TheLevelWindowsOptionsDrawTheirMarksOnTheRight) {
    ASSERT_EQ(InstallLanguage(QLocale(QStringLiteral("he"))), QStringLiteral("he"));
    LevelWindow level(fake, [] {});
    const auto options = level.findChildren<QRadioButton*>();
    ASSERT_EQ(options.size(), 3);
    for (const QRadioButton* option : options)
        EXPECT_TRUE(option->isRightToLeft()) << option->objectName().toStdString();
}

// Pixels of `a` and `b` that differ by more than antialiasing does.
int DifferentPixels(const QImage& a, const QImage& b) {
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                    std::abs(qBlue(p) - qBlue(q)) >
                96)
                ++different;
        }
    return different;
}

TEST_F(MirrorTest, TheBalloonIsFlippedSoThatItsTailPointsAtTheHost) {
    const Windows en = MakeWindows("en");
    const Windows he = MakeWindows("he");
    ASSERT_FALSE(HasFailure());
    ASSERT_EQ(he.balloon.size(), en.balloon.size());
    const int pixels = en.balloon.width() * en.balloon.height();
    // Unflipped, the tail and the edges of the rounded body differ.
    EXPECT_GT(DifferentPixels(he.balloon, en.balloon), pixels / 100);
    EXPECT_LT(DifferentPixels(he.balloon, en.balloon.mirrored(true, false)), pixels / 500);
}

TEST_F(MirrorTest, EnglishAfterHebrewStandsAsEnglishAlways) {
    const Windows before = MakeWindows("en");
    MakeWindows("he");
    const Windows after = MakeWindows("en");
    ASSERT_FALSE(HasFailure());
    const auto unchanged = [](const QString&, const Control& english) { return english; };
    ExpectPlaces(QStringLiteral("main"), before.main, after.main, unchanged);
    ExpectPlaces(QStringLiteral("level"), before.level, after.level, unchanged);
    EXPECT_EQ(after.main.direction, Qt::LeftToRight);
    EXPECT_EQ(after.balloon, before.balloon);
    // And English stands where the layout puts it.
    EXPECT_EQ(after.main.controls.at(QStringLiteral("cmdg")).place, Twips(kSubmitPlace));
    EXPECT_EQ(after.main.controls.at(QStringLiteral("cmd3")).place, Twips(kDigitPlaces[3]));
    EXPECT_EQ(after.main.controls.at(QStringLiteral("Label1")).place, Twips(kHostSaysPlace));
}

} // namespace
} // namespace kivra
