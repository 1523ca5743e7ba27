// SPDX-FileCopyrightText: 2026 The KIVRA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Language.h"

#include "platform/Fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace kivra {

namespace {

// The translators installed by the last call; replaced as a whole by the next.
std::unique_ptr<QTranslator>& ProgramTexts() {
    static std::unique_ptr<QTranslator> texts;
    return texts;
}

std::unique_ptr<QTranslator>& QtTexts() {
    static std::unique_ptr<QTranslator> texts;
    return texts;
}

// The shipped language that a desktop language names: "de-AT" is German,
// "pt-BR" Brazilian Portuguese; "pt-PT", "pt" and every other language are
// none. English counts as found, so that a desktop that prefers English to
// German gets English.
QString ShippedLanguageFor(const QString& uiLanguage) {
    const QString name = QString(uiLanguage).replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (language == QLatin1String("en"))
        return QStringLiteral("en");
    for (const QString& candidate : ShippedLanguages()) {
        // A shipped language with a region matches that region alone; one
        // without matches every region of its language.
        if (candidate.contains(QLatin1Char('_'))) {
            if (name.startsWith(candidate) &&
                (name.size() == candidate.size() || name.at(candidate.size()) == QLatin1Char('_')))
                return candidate;
        } else if (language == candidate) {
            return candidate;
        }
    }
    return QString();
}

void RemoveInstalled() {
    for (std::unique_ptr<QTranslator>* texts : {&ProgramTexts(), &QtTexts()}) {
        if (*texts) {
            QCoreApplication::removeTranslator(texts->get());
            texts->reset();
        }
    }
}

} // namespace

QStringList ShippedLanguages() {
    static const QStringList languages = [] {
        QStringList found;
        const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("kivra_*.qm")});
        for (const QString& file : files) {
            const QString language = file.mid(6, file.size() - 6 - 3);
            // English has a file for its plural forms only.
            if (language != QLatin1String("en"))
                found << language;
        }
        return found;
    }();
    return languages;
}

QString InstallLanguage(const QLocale& locale) {
    RemoveInstalled();

    QString chosen = QStringLiteral("en");
    QString chosenUiName;
    for (const QString& uiLanguage : locale.uiLanguages()) {
        const QString shipped = ShippedLanguageFor(uiLanguage);
        if (!shipped.isEmpty()) {
            chosen = shipped;
            chosenUiName = uiLanguage;
            break;
        }
    }

    if (chosen != QLatin1String("en")) {
        // Qt's own dialogs and message-box buttons; a system without them
        // shows those in English and the game's texts in the language.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + chosen,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            QtTexts() = std::move(qt);
        }
    }

    // Installed last, so asked first. English has a file too: its plural forms.
    auto texts = std::make_unique<QTranslator>();
    if (texts->load(QStringLiteral(":/i18n/kivra_") + chosen + QStringLiteral(".qm"))) {
        QCoreApplication::installTranslator(texts.get());
        ProgramTexts() = std::move(texts);
    }

    platform::UseScript(platform::ScriptForLanguage(chosen));

    // The windows made from now on run in the language's direction: Hebrew
    // and Arabic mirror them. Qt's own texts for the language would say so
    // as well, but only once the event loop has run, and only where they
    // are installed; the game's windows must not depend on either.
    QGuiApplication::setLayoutDirection(QLocale(chosen).textDirection());

    if (chosen == QLatin1String("en")) {
        // An English or C desktop keeps its own locale; a desktop whose
        // language KIVRA does not ship gets English, so that the locale a
        // screen reader is told matches the texts it reads.
        const bool english = locale.language() == QLocale::English || locale.language() == QLocale::C;
        QLocale::setDefault(english ? locale : QLocale(QLocale::English));
    } else {
        // The region the desktop asked for, when it names one: de_AT stays
        // Austrian German for the screen reader's voice.
        QLocale::setDefault(QLocale(QString(chosenUiName).replace(QLatin1Char('-'), QLatin1Char('_'))));
    }
    return chosen;
}

} // namespace kivra
