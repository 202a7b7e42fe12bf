// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window.h"
#include "gui/theme_manager.h"
#include "gui/widgets.h"
#include "support/platform_scheme.h"
#include "support/temp_files.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <optional>

namespace {

// Drives a real main window while the platform's colour scheme changes around it, and checks that
// the style sheet, the progress delegate's colour and the painted pixels agree. Each test starts
// with a new fixture on a light platform, writes a theme setting if it needs one, builds a window
// with one full bar, then switches schemes and checks the look after each step. The log tells
// whether a theme was applied as a choice or merely followed.
const QColor light_bar(0x4C, 0xAF, 0x50, 60);
// With an alpha of 60 out of 255 the row's background shows through both bar colours, so the pixel
// on screen is a blend and never equals these values.
const QColor dark_bar(0x21, 0x96, 0xF3, 60);

} // namespace

// The checks of a helper, ending the test at the first failure.
#define SWITCH_PLATFORM(scheme)                                                                                        \
    do {                                                                                                               \
        switch_platform(scheme);                                                                                       \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)
// A failing QVERIFY or QCOMPARE returns only from the helper it stands in. The return here leaves
// the caller as well, so the macro fits only functions that return void.
#define EXPECT_LOOK(window, target)                                                                                    \
    do {                                                                                                               \
        expect_look(window, target);                                                                                   \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

// The theme modes against a platform that switches between light and dark
// while the window is open.
class TestTheme : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work; // working directory: log.txt lands here
    // Holds a value only between init() and cleanup(), so each test and data row gets its own
    // fixture.
    std::optional<WindowFixture> m_fixture;
    QTemporaryDir m_files;

    void switch_platform(PlatformScheme scheme)
    {
        QVERIFY2(set_platform_scheme(scheme), "the platform did not take the new colour scheme");
    }

    // Call this before make_window_with_bar(), so that the setting is in place when the window is
    // built. The mode goes into the JSON unescaped: keep to plain words.
    void write_theme(const QString& mode)
    {
        QVERIFY(write_file(QDir(m_fixture->base.path()).filePath(QStringLiteral("config.json")),
                           QStringLiteral(R"({"theme": "%1"})").arg(mode).toUtf8()));
    }

    // A shown window with one queued file whose row bar is full.
    std::unique_ptr<MainWindow> make_window_with_bar()
    {
        // QVERIFY cannot be used in a function that returns a value, so a failed step returns null
        // and the caller checks the pointer.
        auto window = m_fixture->make_window();
        const QString path = QDir(m_files.path()).filePath(QStringLiteral("game.nsp"));
        if (!write_file(path))
            return nullptr;
        window->handle_external_files(path);
        // Intake fills the table from its own thread.
        if (!QTest::qWaitFor([&window] { return row_cell(*window, QStringLiteral("game.nsp"), 1).isValid(); }))
            return nullptr;
        // A full bar reaches the right end of the cell, where painted_bar() takes its sample.
        window->progress_delegate->set_progress(QStringLiteral("game.nsp"), 100);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window;
    }

    // The colour the row bar shows, sampled at the right end of the Status
    // cell, past its short text: the bar over the table's background.
    static QColor painted_bar(MainWindow& window)
    {
        const QModelIndex cell = row_cell(window, QStringLiteral("game.nsp"), 3);
        const QRect rect = window.file_tree->visualRect(cell);
        // visualRect() gives viewport coordinates, so the viewport is grabbed and not the whole
        // tree. Rectangle and image pixels match at a device pixel ratio of 1.
        const QImage image = window.file_tree->viewport()->grab().toImage();
        return image.pixelColor(rect.right() - 3, rect.center().y());
    }

    // Finds messages such as "Applied light theme", so that a test can count the logged choices.
    static QStringList theme_lines(const MainWindow& window)
    {
        return log_lines(window).filter(QStringLiteral(" theme"));
    }

    // Whether the sheet and the bars show `target`: the sheet's text, the
    // delegate's colour and the colour that reaches the screen.
    static void expect_look(MainWindow& window, const QString& target)
    {
        const bool dark = target == QLatin1String("dark");
        QCOMPARE(window.styleSheet(), dark ? ThemeManager::DARK_THEME : ThemeManager::LIGHT_THEME);
        QCOMPARE(window.progress_delegate->progress_color, dark ? dark_bar : light_bar);
        const QColor shown = painted_bar(window);
        // The blend is judged by ranges. On a white row, for example, light_bar gives about (213,
        // 236, 214): green leads blue by 22 and the lightness is about 224.
        if (dark)
            QVERIFY2(shown.blue() > shown.green() + 10 && shown.lightness() < 100,
                     qPrintable(shown.name() + QStringLiteral(" is not a blue bar on a dark row")));
        else
            QVERIFY2(shown.green() > shown.blue() + 10 && shown.lightness() > 150,
                     qPrintable(shown.name() + QStringLiteral(" is not a green bar on a light row")));
    }

private slots:
    // A failure or skip in this function makes Qt Test leave out all the tests of the class.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY(m_files.isValid());
        QVERIFY(QDir::setCurrent(m_work.path()));
        if (!platform_scheme_switchable())
            QSKIP("this Qt offers no way to switch the platform's colour scheme from a test");
    }

    void init()
    {
        m_fixture.emplace();
        // The scheme belongs to the platform and outlives the fixture, so it is set back here
        // whatever the previous test left.
        SWITCH_PLATFORM(PlatformScheme::Light);
    }

    // The windows are locals of the test functions and are already gone when the fixture is
    // destroyed.
    void cleanup() { m_fixture.reset(); }

    void autoFollowsThePlatformBothWays()
    {
        // Switching before the window exists checks that the scheme is read at start, not just on
        // a change.
        SWITCH_PLATFORM(PlatformScheme::Dark);
        write_theme(QStringLiteral("auto"));
        auto window = make_window_with_bar();
        QVERIFY(window);
        EXPECT_LOOK(*window, QStringLiteral("dark"));

        for (const auto& [scheme, target] :
             {std::pair{PlatformScheme::Light, "light"}, std::pair{PlatformScheme::Dark, "dark"},
              std::pair{PlatformScheme::Light, "light"}}) {
            SWITCH_PLATFORM(scheme);
            EXPECT_LOOK(*window, QLatin1String(target));
        }
        // Following the platform is not a choice of the user's: nothing logged.
        QCOMPARE(theme_lines(*window), QStringList());
    }

    void undeterminedSchemeGivesLight()
    {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        QSKIP("before Qt 6.5 the platform's scheme is always read from its palette");
#endif
        // No theme is written here, so the dark look relies on the window starting in automatic
        // mode. Starting from dark also makes the fallback visible: from light, a window that
        // missed the change would pass too.
        SWITCH_PLATFORM(PlatformScheme::Dark);
        auto window = make_window_with_bar();
        QVERIFY(window);
        EXPECT_LOOK(*window, QStringLiteral("dark"));
        SWITCH_PLATFORM(PlatformScheme::Undetermined);
        EXPECT_LOOK(*window, QStringLiteral("light"));
    }

    void fixedThemeIgnoresThePlatform_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("target");
        QTest::newRow("light") << "light"
                               << "light";
        QTest::newRow("dark") << "dark"
                              << "dark";
        // A hand-edited word is applied like a fixed mode, with the light sheet.
        QTest::newRow("unknown word") << "sepia"
                                      << "light";
    }

    void fixedThemeIgnoresThePlatform()
    {
        QFETCH(QString, mode);
        QFETCH(QString, target);
        auto window = make_window_with_bar();
        QVERIFY(window);
        window->apply_theme(mode);
        EXPECT_LOOK(*window, target);

        // init() left the platform light, so beginning with dark makes each of the three steps a
        // real change.
        for (PlatformScheme scheme : {PlatformScheme::Dark, PlatformScheme::Light, PlatformScheme::Dark}) {
            SWITCH_PLATFORM(scheme);
            EXPECT_LOOK(*window, target);
        }
        QCOMPARE(theme_lines(*window).size(), 1);
        // The log names the word that was passed in, so "sepia" gives "Applied sepia theme"
        // although the light sheet is shown.
        QVERIFY(theme_lines(*window).constFirst().endsWith(QStringLiteral("Applied %1 theme").arg(mode)));

        // Back to automatic: the platform's scheme (dark now) at once, and
        // it is followed again.
        window->apply_theme(QStringLiteral("auto"));
        EXPECT_LOOK(*window, QStringLiteral("dark"));
        SWITCH_PLATFORM(PlatformScheme::Light);
        EXPECT_LOOK(*window, QStringLiteral("light"));
        // Still the one line from the fixed mode: returning to automatic logs nothing.
        QCOMPARE(theme_lines(*window).size(), 1);
    }

    void fixedThemeChosenAtStartStaysAfterAPlatformChange()
    {
        write_theme(QStringLiteral("light"));
        SWITCH_PLATFORM(PlatformScheme::Dark);
        auto window = make_window_with_bar();
        QVERIFY(window);
        EXPECT_LOOK(*window, QStringLiteral("light"));
        // Two switches bring the platform back to dark, where it differs from the fixed theme.
        // Ending on light would prove nothing.
        SWITCH_PLATFORM(PlatformScheme::Light);
        SWITCH_PLATFORM(PlatformScheme::Dark);
        EXPECT_LOOK(*window, QStringLiteral("light"));
    }
};

int main(int argc, char** argv)
{
    // Qt sets up its platform theme while the application object is built, so this call has to
    // come first.
    use_switchable_platform_theme();
    QApplication app(argc, argv);
    TestTheme test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_theme.moc"
