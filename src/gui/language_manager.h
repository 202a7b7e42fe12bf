// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTranslator;

// The languages the window speaks besides English, its source language, as
// setting values and catalogue names ("de", "pt_BR", "zh_TW"), in menu order.
const QStringList& translated_languages();

// The language for someone whose languages are `ui_languages`, most wanted
// first (as QLocale::uiLanguages() gives them: "de-AT", "zh-Hant-TW"; POSIX
// names such as "de_DE.UTF-8" too): the first that English or a catalogue
// serves, "en" when none does.
QString best_language(const QStringList& ui_languages);

// The name of a language in that language, as its speakers would write it at
// the start of a menu entry: "Deutsch", "Português (Brasil)", "简体中文".
QString native_language_name(const QString& code);

// Makes a language the application's: our built-in catalogue and Qt's own
// (for its standard buttons and key names), where Qt's translations are
// installed. English needs neither.
class LanguageManager final
{
public:
    static inline const QString AUTOMATIC = QStringLiteral("auto");
    static inline const QString ENGLISH = QStringLiteral("en");

    LanguageManager();
    ~LanguageManager();
    LanguageManager(const LanguageManager&) = delete;
    LanguageManager& operator=(const LanguageManager&) = delete;

    // A stored setting as a choice: "auto", "en" or a translated language; a
    // hand-edited value of any other kind counts as "auto".
    static QString choice_from_setting(const QString& value);

    // Installs the translators of `choice` ("auto" follows the system) in
    // place of the previous ones; returns the language now in effect.
    QString apply(const QString& choice);
    QString language() const { return m_language; }

    // What "auto" follows; tests give their own.
    std::function<QStringList()> system_languages;
    // Where our catalogues are (corvane_<code>.qm); tests give their own.
    QString catalogue_dir = QStringLiteral(":/i18n");

private:
    void remove_translators();

    std::unique_ptr<QTranslator> m_ours;
    std::unique_ptr<QTranslator> m_qt;
    QString m_language = ENGLISH;
};
