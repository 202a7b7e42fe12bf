// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the window's language: the match of a person's languages against
// the catalogues, the names the menu shows, and the translators installed.

#include "gui/language_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTest>
#include <QTranslator>

namespace {

// What Qt's own catalogue says for a key name, as the shortcuts in tool tips show it.
QString ctrl_key_name()
{
    // Without a translator that knows the text, translate gives back the source text. The result
    // is therefore "Ctrl" when no Qt catalogue is installed and "Strg" under the German one.
    return QCoreApplication::translate("QShortcut", "Ctrl");
}

bool qt_catalogue_installed(const QString& file)
{
    // Distributions may package Qt's catalogues separately from Qt, so their presence has to be
    // looked up at run time.
    return QFileInfo::exists(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(file));
}

} // namespace

// Most tests here run on tables of rows. The last ones change the application's translators, which
// all tests share, so each must leave none behind.
class TestLanguageManager : public QObject
{
    Q_OBJECT

private slots:
    // A row gives languages in order of preference and the catalogue code expected. The first
    // language that can be served decides, and "en" is the answer when none can.
    void bestLanguage_data()
    {
        QTest::addColumn<QStringList>("ui_languages");
        QTest::addColumn<QString>("expected");
        // There is no catalogue for Austria, so the country is dropped and "de" serves.
        QTest::newRow("German of Austria, then English") << QStringList{"de-AT", "en"} << "de";
        QTest::newRow("as Qt lists German") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
        // English is the language of the source texts and has no catalogue. It must still end the
        // search, or this person would get German, their second choice.
        QTest::newRow("English first wins over a catalogue") << QStringList{"en-GB", "de"} << "en";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("bare Portuguese is Brazil's") << QStringList{"pt"} << "pt_BR";
        // The one Portuguese catalogue serves Portugal too, better than English.
        QTest::newRow("European Portuguese") << QStringList{"pt-PT"} << "pt_BR";
        // For Chinese a given script outweighs the country, and the country decides where no
        // script is given: "zh-HK" gives zh_TW, but "zh-Hans-HK" gives zh_CN.
        QTest::newRow("Traditional Chinese of Taiwan") << QStringList{"zh-Hant-TW"} << "zh_TW";
        QTest::newRow("Chinese of Hong Kong is written traditionally") << QStringList{"zh-HK"} << "zh_TW";
        QTest::newRow("Traditional without a country") << QStringList{"zh-Hant"} << "zh_TW";
        QTest::newRow("Simplified in Hong Kong") << QStringList{"zh-Hans-HK"} << "zh_CN";
        QTest::newRow("Chinese of China") << QStringList{"zh-CN"} << "zh_CN";
        QTest::newRow("bare Chinese is simplified") << QStringList{"zh"} << "zh_CN";
        QTest::newRow("Chinese of Singapore") << QStringList{"zh-SG"} << "zh_CN";
        QTest::newRow("Spanish of Latin America") << QStringList{"es-419"} << "es";
        QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("Ukrainian") << QStringList{"uk-UA"} << "uk";
        QTest::newRow("Japanese") << QStringList{"ja-JP"} << "ja";
        QTest::newRow("Korean") << QStringList{"ko"} << "ko";
        // POSIX names separate the country with an underscore and may carry a code set after a dot
        // or a modifier after an at sign. Both must be cut off before matching.
        QTest::newRow("POSIX name with a code set") << QStringList{"ru_RU.UTF-8"} << "ru";
        QTest::newRow("POSIX name with a modifier") << QStringList{"it_IT@euro"} << "it";
        QTest::newRow("unknown language") << QStringList{"xx"} << "en";
        // An unserved language is passed over rather than ending the search in English, so the
        // second entry counts.
        QTest::newRow("a language without a catalogue, then Polish") << QStringList{"nl-NL", "pl-PL"} << "pl";
        QTest::newRow("the C locale") << QStringList{"C"} << "en";
        // An empty list must not be read from; it ends in the default.
        QTest::newRow("nothing at all") << QStringList{} << "en";
    }

    void bestLanguage()
    {
        QFETCH(QStringList, ui_languages);
        QFETCH(QString, expected);
        QCOMPARE(best_language(ui_languages), expected);
    }

    // Every language the menu offers is one a match can give.
    void everyLanguageIsReachable()
    {
        // Goes round once: from the catalogue code to the name Qt lists for that locale, with
        // dashes as a system would report it, and back through best_language to the same code.
        for (const QString& code : translated_languages())
            QCOMPARE(best_language({QLocale(code).uiLanguages().first()}), code);
    }

    // English is listed here too, although translated_languages() leaves it out, since the menu
    // shows its name as well.
    void nativeNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << "en"
                            << "English";
        QTest::newRow("es") << "es"
                            << "Español";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Português (Brasil)";
        QTest::newRow("fr") << "fr"
                            << "Français";
        QTest::newRow("de") << "de"
                            << "Deutsch";
        QTest::newRow("it") << "it"
                            << "Italiano";
        QTest::newRow("ru") << "ru"
                            << "Русский";
        QTest::newRow("uk") << "uk"
                            << "Українська";
        QTest::newRow("pl") << "pl"
                            << "Polski";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "简体中文";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "繁體中文";
        QTest::newRow("ja") << "ja"
                            << "日本語";
        QTest::newRow("ko") << "ko"
                            << "한국어";
    }

    void nativeNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(native_language_name(code), name);
        // The name is the language's own, as Qt's locale data has it (which
        // may add a country, "español de España", "American English", or
        // leave the script out, "中文").
        const QString own = QLocale(code).nativeLanguageName().toLower();
        // The first word is compared alone, so "Português (Brasil)" is looked up as "português"
        // and the bracketed country plays no part.
        const QString first_word = name.toLower().section(QLatin1Char(' '), 0, 0);
        // Containment is accepted either way round, since either side may be the longer one. On
        // failure Qt's own name is printed.
        QVERIFY2(own.contains(first_word) || first_word.contains(own), qPrintable(own));
    }

    // The order counts too: the language menu lists the codes in this order after its separate
    // entries for Automatic and English.
    void menuOffersTheTwelveLanguages()
    {
        QCOMPARE(translated_languages(),
                 (QStringList{"es", "pt_BR", "fr", "de", "it", "ru", "uk", "pl", "zh_CN", "zh_TW", "ja", "ko"}));
    }

    // Each language has its catalogue built into the program, and no other is there.
    void cataloguesAreBuiltIn()
    {
        QStringList expected;
        for (const QString& code : translated_languages())
            expected.append(QStringLiteral("corvane_%1.qm").arg(code));
        // entryList sorts by name while translated_languages() has the menu's order, so both sides
        // must be sorted before they can be equal.
        expected.sort();
        QCOMPARE(QDir(QStringLiteral(":/i18n")).entryList(QDir::Files, QDir::Name), expected);
    }

    // Values are matched exactly. Anything that is not "auto", "en" or a catalogue's code falls
    // back to "auto", even "pt-BR" with a dash in place of the underscore.
    void choiceFromSetting_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("choice");
        QTest::newRow("automatic") << "auto"
                                   << "auto";
        QTest::newRow("English") << "en"
                                 << "en";
        QTest::newRow("a catalogue") << "zh_TW"
                                     << "zh_TW";
        QTest::newRow("absent") << ""
                                << "auto";
        QTest::newRow("no such catalogue") << "nl"
                                           << "auto";
        QTest::newRow("another spelling") << "pt-BR"
                                          << "auto";
    }

    void choiceFromSetting()
    {
        QFETCH(QString, value);
        QFETCH(QString, choice);
        QCOMPARE(LanguageManager::choice_from_setting(value), choice);
    }

    void applyInstallsOurAndQtsTranslators_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<QString>("language");
        QTest::newRow("a language") << "de" << QStringList{"ko-KR"} << "de";
        QTest::newRow("automatic") << "auto" << QStringList{"de-CH", "en"} << "de";
        QTest::newRow("automatic, English system") << "auto" << QStringList{"en-US"} << "en";
        QTest::newRow("English on a German system") << "en" << QStringList{"de-DE"} << "en";
        // An unknown choice behaves like "auto", so here the German system decides and not
        // English.
        QTest::newRow("unknown setting follows the system") << "xx" << QStringList{"de-DE"} << "de";
    }

    void applyInstallsOurAndQtsTranslators()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, system);
        QFETCH(QString, language);
        // The German rows alone look for a text from Qt's own catalogue, so the others can run
        // where it is not installed.
        const bool german = language == QLatin1String("de");
        if (german && !qt_catalogue_installed(QStringLiteral("qtbase_de.qm")))
            QSKIP("Qt's German catalogue is not installed (Debian: qt6-translations-l10n)");
        // Checks the starting point: a translator left over from an earlier row would make the
        // comparisons below meaningless.
        QCOMPARE(ctrl_key_name(), QStringLiteral("Ctrl"));
        {
            // The inner block ends the manager's life before the last comparison, which shows that
            // its destructor takes the translators out.
            LanguageManager manager;
            // Replaces the query for the system's languages, so the result does not depend on the
            // machine running the test.
            manager.system_languages = [system] { return system; };
            QCOMPARE(manager.apply(choice), language);
            QCOMPARE(manager.language(), language);
            QCOMPARE(ctrl_key_name(), german ? QStringLiteral("Strg") : QStringLiteral("Ctrl"));
            // A new choice replaces the translators rather than adding to them.
            QCOMPARE(manager.apply(QStringLiteral("en")), QStringLiteral("en"));
            // English brings no catalogue that could cover "Strg", so "Ctrl" can come back only if
            // the German translator was really removed.
            QCOMPARE(ctrl_key_name(), QStringLiteral("Ctrl"));
            // Applies the row's choice once more, so that in the German rows there are translators
            // installed for the destructor to remove.
            manager.apply(choice);
        }
        // Gone with the manager.
        QCOMPARE(ctrl_key_name(), QStringLiteral("Ctrl"));
    }

    // Each built-in catalogue is one QTranslator reads (an unfinished one
    // holds nothing yet, but loads).
    void builtInCataloguesLoad()
    {
        for (const QString& code : translated_languages()) {
            QTranslator translator;
            // The suffix .qm is left to QTranslator, which tries it by itself. The code is printed
            // on failure to tell which catalogue did not load.
            QVERIFY2(translator.load(QStringLiteral("corvane_") + code, QStringLiteral(":/i18n")), qPrintable(code));
            // This language is the one recorded inside the catalogue, so a file built for one
            // language and named after another is caught.
            QCOMPARE(translator.language(), code);
        }
    }

    // Our catalogue serves its texts, and goes when another language comes.
    void applyLoadsOurCatalogue()
    {
        LanguageManager manager;
        // Small catalogues made for the test stand in for the built-in ones, so these comparisons
        // hold however far the real translations have got. The folder must be set before apply,
        // which loads from it.
        manager.catalogue_dir = QStringLiteral(":/test_i18n");
        manager.apply(QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("ServerManager", "Start USB"), QStringLiteral("USB starten"));
        manager.apply(QStringLiteral("pl"));
        // The Polish test catalogue has no text for this, so the source text must show. "USB
        // starten" here would mean that the German translator was still installed.
        QCOMPARE(QCoreApplication::translate("ServerManager", "Start USB"), QStringLiteral("Start USB"));
        // Proves that the Polish catalogue did load, which the untranslated text before it could
        // not show.
        QCOMPARE(QCoreApplication::translate("ServerManager", "Session Complete!"),
                 QStringLiteral("Sesja zakończona!"));
        manager.apply(QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("ServerManager", "Session Complete!"),
                 QStringLiteral("Session Complete!"));
    }
};

// QTranslator and translate need an application object but no GUI, so this main is enough.
QTEST_GUILESS_MAIN(TestLanguageManager)
#include "tst_language_manager.moc"
