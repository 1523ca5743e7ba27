// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Fonts.h"

#include <QFontDatabase>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdio>

namespace kivra::platform {
namespace {

// Each face is picked for the look of the face it replaces: a sketched title,
// a brush script, a Victorian serif, a comic hand, a rounded display face, a
// small sans and a felt-tip marker. The balloon's hand must keep its lines
// apart, since its text wraps over several lines in a small box.
constexpr std::array kSubstitutions{
    FontSubstitution{"Times New Roman", "Liberation Serif", "fonts-liberation"},
    FontSubstitution{"Smudger LET", "Cabin Sketch", "fonts-cabinsketch"},
    FontSubstitution{"Flat Brush", "Kaushan Script", "fonts-kaushanscript"},
    FontSubstitution{"Victorian LET", "Old Standard TT", "fonts-oldstandard"},
    FontSubstitution{"Westwood LET", "Humor Sans", "fonts-humor-sans"},
    FontSubstitution{"Short Hand", "Comic Neue", "fonts-comic-neue"},
    FontSubstitution{"Pump Demi Bold LET", "Comfortaa", "fonts-comfortaa"},
    FontSubstitution{"Small Fonts", "DejaVu Sans", "fonts-dejavu-core"},
    FontSubstitution{"Highlight LET", "Kristi", "fonts-kristi"},
};

// The faces of the other scripts, for the layout fonts that draw translated
// texts (the two title faces draw only the name KIVRA). A name with no row for
// a script keeps its Latin face there: Liberation Serif, Old Standard TT,
// Comfortaa and DejaVu Sans draw Cyrillic and Greek themselves, and every
// Latin face but two draws the Central European and Turkish letters.
//
// Debian has no sketched face beyond Latin: the keypad takes eurofurence, a
// bold rounded hand, in Cyrillic, Greek and Central European; Rampart One, an
// outlined hand-drawn face, in Japanese; LXGW WenKai's and Nanum Pen's
// handwriting in Chinese and Korean. The balloon's comic hand becomes
// LXGW WenKai's handwriting (Cyrillic, Greek, Chinese), Yusei Magic's felt
// marker (Japanese) and Nanum Pen (Korean); the brush score becomes Z003's
// chancery pen, the Kai brush of AR PL UKai, Kouzan's brush and Nanum Brush;
// the Victorian serif and the buttons' serif the Noto Serif CJK of each
// language; the rounded YES and NO MotoyaLMaru and NanumSquareRound, and in
// Chinese, which has no rounded face in Debian, WenQuanYi Micro Hei; the
// small sans Noto Sans CJK. Chinese, Japanese and Korean have no italics.
// Noto's CJK faces set their lines far apart (about 1.45 of the size, against
// about 1.15 for the Latin faces), so at the layout's size the bottom of a
// one-line display's text falls below its box; they draw a size smaller.
constexpr double kTallLines = 0.8;

//
// Hebrew and Arabic have no italics either; their faces come from the
// Culmus, the Hebrew ldco and the Arabeyes collections and from an Arabic
// type revival. Hebrew: Comix No2, a comic hand, for the balloon; Skechers,
// drawn with a sketched stroke, for the keypad; Drugulin, an old-style book
// face, for the range; Frank Ruehl, the serif Hebrew books are set in, for
// the buttons and the level window (Qt draws bold Liberation Serif from a
// file with no Hebrew); Yehuda, a geometric display face, for YES and NO;
// Makabi, an upright brush hand, for the score and the digit displays.
// Arabic: Dimnah, a casual marker hand, for the balloon; Ostorah, a rough
// bold face, for the keypad, as Debian has no sketched Arabic face; Nagham,
// a slanted brush hand with upright digits, for the score; Amiri, a
// revival of the Bulaq press Naskh, for the range, the buttons and the level
// window; AlYarmook, a rounded geometric face, for YES and NO. DejaVu Sans
// draws both scripts for CHANCES, upright. The brush faces must draw their
// digits upright: the displays set them at the right edge, where a slanted
// digit would lose its top corner to the border. Lemonada, a friendlier
// rounded Arabic face, cannot serve: Qt reads its descent as negative, so
// its lines overlap and a one-line control draws its text below the box.
// Arabic faces set their lines far apart (about 1.75 of the size) for the
// marks above and below the letters; at the layout's size a one-line
// control's text falls below its box, so they draw smaller.
constexpr double kArabicLines = 0.75;

constexpr std::array kScriptFaces{
    ScriptFace{"Smudger LET", Script::LatinExtended, "eurofurence", "fonts-eurofurence"},

    ScriptFace{"Smudger LET", Script::CyrillicGreek, "eurofurence", "fonts-eurofurence"},
    ScriptFace{"Flat Brush", Script::CyrillicGreek, "Z003", "fonts-urw-base35"},
    ScriptFace{"Short Hand", Script::CyrillicGreek, "LXGW WenKai", "fonts-lxgw-wenkai"},

    ScriptFace{"Times New Roman", Script::Chinese, "Noto Serif CJK SC", "fonts-noto-cjk", kTallLines, false},
    ScriptFace{"Smudger LET", Script::Chinese, "LXGW WenKai", "fonts-lxgw-wenkai", 1.0, false},
    ScriptFace{"Flat Brush", Script::Chinese, "AR PL UKai CN", "fonts-arphic-ukai", 1.0, false},
    ScriptFace{"Victorian LET", Script::Chinese, "Noto Serif CJK SC", "fonts-noto-cjk", kTallLines, false},
    ScriptFace{"Short Hand", Script::Chinese, "LXGW WenKai", "fonts-lxgw-wenkai", 1.0, false},
    ScriptFace{"Pump Demi Bold LET", Script::Chinese, "WenQuanYi Micro Hei", "fonts-wqy-microhei", 1.0,
               false},
    ScriptFace{"Small Fonts", Script::Chinese, "Noto Sans CJK SC", "fonts-noto-cjk", kTallLines, false},

    ScriptFace{"Times New Roman", Script::Japanese, "Noto Serif CJK JP", "fonts-noto-cjk", kTallLines, false},
    ScriptFace{"Smudger LET", Script::Japanese, "Rampart One", "fonts-rampart", 0.9, false},
    ScriptFace{"Flat Brush", Script::Japanese, "KouzanBrushFont", "fonts-kouzan-mouhitsu", 1.0, false},
    ScriptFace{"Victorian LET", Script::Japanese, "Noto Serif CJK JP", "fonts-noto-cjk", kTallLines, false},
    ScriptFace{"Short Hand", Script::Japanese, "Yusei Magic", "fonts-yusei-magic", 1.0, false},
    ScriptFace{"Pump Demi Bold LET", Script::Japanese, "MotoyaLMaru", "fonts-motoya-l-maruberi", 1.0, false},
    ScriptFace{"Small Fonts", Script::Japanese, "Noto Sans CJK JP", "fonts-noto-cjk", kTallLines, false},

    ScriptFace{"Times New Roman", Script::Korean, "Noto Serif CJK KR", "fonts-noto-cjk", kTallLines, false},
    ScriptFace{"Smudger LET", Script::Korean, "Nanum Pen Script", "fonts-nanum-extra", 1.0, false},
    ScriptFace{"Flat Brush", Script::Korean, "Nanum Brush Script", "fonts-nanum-extra", 1.0, false},
    ScriptFace{"Victorian LET", Script::Korean, "Noto Serif CJK KR", "fonts-noto-cjk", kTallLines, false},
    ScriptFace{"Short Hand", Script::Korean, "Nanum Pen Script", "fonts-nanum-extra", 1.0, false},
    ScriptFace{"Pump Demi Bold LET", Script::Korean, "NanumSquareRound", "fonts-nanum", 1.0, false},
    ScriptFace{"Small Fonts", Script::Korean, "Noto Sans CJK KR", "fonts-noto-cjk", kTallLines, false},

    ScriptFace{"Times New Roman", Script::Hebrew, "Frank Ruehl CLM", "fonts-culmus", 1.0, false},
    ScriptFace{"Smudger LET", Script::Hebrew, "Skechers", "fonts-ldco", 1.0, false},
    ScriptFace{"Flat Brush", Script::Hebrew, "Makabi YG", "fonts-culmus-fancy", 1.0, false},
    ScriptFace{"Victorian LET", Script::Hebrew, "Drugulin CLM", "fonts-culmus", 1.0, false},
    ScriptFace{"Short Hand", Script::Hebrew, "Comix No2 CLM", "fonts-culmus-fancy", 1.0, false},
    ScriptFace{"Pump Demi Bold LET", Script::Hebrew, "Yehuda CLM", "fonts-culmus", 1.0, false},
    ScriptFace{"Small Fonts", Script::Hebrew, "DejaVu Sans", "fonts-dejavu-core", 1.0, false},

    ScriptFace{"Times New Roman", Script::Arabic, "Amiri", "fonts-hosny-amiri", kArabicLines, false},
    ScriptFace{"Smudger LET", Script::Arabic, "Ostorah", "fonts-arabeyes", kArabicLines, false},
    ScriptFace{"Flat Brush", Script::Arabic, "Nagham", "fonts-arabeyes", 1.0, false},
    ScriptFace{"Victorian LET", Script::Arabic, "Amiri", "fonts-hosny-amiri", kArabicLines, false},
    ScriptFace{"Short Hand", Script::Arabic, "Dimnah", "fonts-arabeyes", 1.0, false},
    ScriptFace{"Pump Demi Bold LET", Script::Arabic, "AlYarmook", "fonts-arabeyes", 1.0, false},
    ScriptFace{"Small Fonts", Script::Arabic, "DejaVu Sans", "fonts-dejavu-core", 1.0, false},
};

Script& CurrentScript() {
    static Script script = Script::Latin;
    return script;
}

const ScriptFace* FaceFor(const QString& name, Script script) {
    for (const ScriptFace& f : kScriptFaces)
        if (f.script == script && name == QLatin1String(f.name))
            return &f;
    return nullptr;
}

bool Installed(const char* face) {
    return QFontDatabase::hasFamily(QString::fromLatin1(face));
}

// The writing system a script's texts need a face for, to tell whether the
// desktop can draw them at all.
QFontDatabase::WritingSystem WritingSystemOf(Script script) {
    switch (script) {
    case Script::Latin:
    case Script::LatinExtended:
        return QFontDatabase::Latin;
    case Script::CyrillicGreek:
        return QFontDatabase::Cyrillic;
    case Script::Chinese:
        return QFontDatabase::SimplifiedChinese;
    case Script::Japanese:
        return QFontDatabase::Japanese;
    case Script::Korean:
        return QFontDatabase::Korean;
    case Script::Hebrew:
        return QFontDatabase::Hebrew;
    case Script::Arabic:
        return QFontDatabase::Arabic;
    }
    return QFontDatabase::Any;
}

} // namespace

std::span<const FontSubstitution> FontSubstitutions() {
    return kSubstitutions;
}

std::span<const ScriptFace> ScriptFaces() {
    return kScriptFaces;
}

void InstallFontSubstitutions() {
    for (const FontSubstitution& s : kSubstitutions)
        QFont::insertSubstitution(QString::fromLatin1(s.name), QString::fromLatin1(s.face));
}

Script ScriptForLanguage(const QString& language) {
    const QLocale locale(language);
    switch (locale.script()) {
    case QLocale::CyrillicScript:
    case QLocale::GreekScript:
        return Script::CyrillicGreek;
    case QLocale::SimplifiedHanScript:
        return Script::Chinese;
    case QLocale::JapaneseScript:
        return Script::Japanese;
    case QLocale::KoreanScript:
        return Script::Korean;
    case QLocale::HebrewScript:
        return Script::Hebrew;
    case QLocale::ArabicScript:
        return Script::Arabic;
    default:
        break;
    }
    // Latin languages whose letters go beyond Western Europe's; a language
    // added to the game whose letters the Latin faces lack belongs here (the
    // faces test names the letter).
    switch (locale.language()) {
    case QLocale::Polish:
    case QLocale::Czech:
    case QLocale::Turkish:
        return Script::LatinExtended;
    default:
        return Script::Latin;
    }
}

void UseScript(Script script) {
    CurrentScript() = script;
    static bool told = false;
    if (told || script == Script::Latin)
        return;
    if (QFontDatabase::families(WritingSystemOf(script)).isEmpty()) {
        told = true;
        std::fputs("kivra: no font on this desktop draws the language's letters; texts may show as boxes\n",
                   stderr);
    }
}

Script ScriptInUse() {
    return CurrentScript();
}

QFont GameFont(const char* name, double points, bool bold, bool italic) {
    QString family = QString::fromLatin1(name);
    const ScriptFace* scriptFace = FaceFor(family, CurrentScript());
    if (scriptFace && Installed(scriptFace->face)) {
        family = QString::fromLatin1(scriptFace->face);
        points *= scriptFace->pointScale;
        italic = italic && scriptFace->italic;
    }
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QString FaceDrawing(const QFont& font) {
    for (const FontSubstitution& s : kSubstitutions)
        if (font.family() == QLatin1String(s.name))
            return QString::fromLatin1(s.face);
    for (const ScriptFace& f : kScriptFaces)
        if (f.script == CurrentScript() && font.family() == QLatin1String(f.face))
            return font.family();
    return QString();
}

} // namespace kivra::platform
