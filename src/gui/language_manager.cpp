// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/language_manager.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

const QStringList& translated_languages()
{
    static const QStringList codes{
        QStringLiteral("es"),    QStringLiteral("pt_BR"), QStringLiteral("fr"), QStringLiteral("de"),
        QStringLiteral("it"),    QStringLiteral("ru"),    QStringLiteral("uk"), QStringLiteral("pl"),
        QStringLiteral("zh_CN"), QStringLiteral("zh_TW"), QStringLiteral("ja"), QStringLiteral("ko"),
    };
    return codes;
}

QString best_language(const QStringList& ui_languages)
{
    for (const QString& entry : ui_languages) {
        // QLocale fills in the likely script and country: "zh-HK" is written
        // in traditional characters, a bare "pt" is Brazil's.
        const QLocale wanted(QString(entry).section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0));
        if (wanted.language() == QLocale::English)
            return LanguageManager::ENGLISH;
        QStringList candidates;
        for (const QString& code : translated_languages()) {
            if (QLocale(code).language() == wanted.language() && wanted.language() != QLocale::C)
                candidates.append(code);
        }
        if (candidates.isEmpty())
            continue;
        for (const QString& code : candidates) {
            if (QLocale(code).territory() == wanted.territory())
                return code;
        }
        for (const QString& code : candidates) {
            if (QLocale(code).script() == wanted.script())
                return code;
        }
        // One catalogue serves the language's other countries: European
        // Portuguese readers get the Brazilian one rather than English.
        return candidates.first();
    }
    return LanguageManager::ENGLISH;
}

QString native_language_name(const QString& code)
{
    // Written out rather than taken from QLocale::nativeLanguageName(),
    // which names the country of a locale's variant ("español de España")
    // and changes with Qt's locale data; the tests hold these against it.
    static const QHash<QString, QString> names{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("uk"), QStringLiteral("Українська")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
        {QStringLiteral("zh_TW"), QStringLiteral("繁體中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
    };
    return names.value(code, code);
}

LanguageManager::LanguageManager() : system_languages([] { return QLocale::system().uiLanguages(); }) { }

LanguageManager::~LanguageManager()
{
    remove_translators();
}

QString LanguageManager::choice_from_setting(const QString& value)
{
    if (value == ENGLISH || translated_languages().contains(value))
        return value;
    return AUTOMATIC;
}

QString LanguageManager::apply(const QString& choice)
{
    const QString wanted = choice_from_setting(choice);
    const QString language = wanted == AUTOMATIC ? best_language(system_languages()) : wanted;
    remove_translators();
    m_language = language;
    if (language == ENGLISH)
        return language;

    // A catalogue without finished entries loads as an empty translator,
    // which Qt keeps but announces to nobody; the window retranslates itself.
    m_ours = std::make_unique<QTranslator>();
    if (m_ours->load(QStringLiteral("corvane_") + language, catalogue_dir))
        QCoreApplication::installTranslator(m_ours.get());
    else
        m_ours.reset();
    // Qt's own catalogues: where Qt keeps them on this system, else beside
    // the program (the Windows packages carry them in "translations").
    m_qt = std::make_unique<QTranslator>();
    const QStringList qt_dirs{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                              QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    const bool qt_loaded = std::any_of(qt_dirs.begin(), qt_dirs.end(), [&](const QString& dir) {
        return m_qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), dir);
    });
    if (qt_loaded)
        QCoreApplication::installTranslator(m_qt.get());
    else
        m_qt.reset();
    return language;
}

void LanguageManager::remove_translators()
{
    for (auto* translator : {&m_ours, &m_qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(translator->get());
            translator->reset();
        }
    }
}
