// SPDX-License-Identifier: GPL-3.0-or-later
// The window in another language: every text it shows goes through Qt's
// translation system, counts take their plural forms, a change of language
// reaches every text at once and leaves the session alone, and the View menu
// chooses and remembers the language.

#include "gui/file_operations.h"
#include "gui/language_manager.h"
#include "gui/queue_model.h"
#include "gui/server_operations.h"
#include "gui/widgets.h"
#include "support/fake_console.h"
#include "support/http_client.h"
#include "support/temp_files.h"
#include "support/window_fixture.h"
#include "transfer/config_manager.h"
#include "transfer/install_check.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTranslator>

#include <memory>
#include <optional>

namespace {

// Builds a real main window on a fake USB console and scripted dialogs, walks it through sessions,
// and judges the texts it shows. shown_texts collects the texts with their places; untranslated
// cuts out what kept_texts permits and reports what still holds Latin words. One group of tests
// speaks a made-up language from PseudoTranslator, the other reads real catalogues through the
// window's language manager. A language change reaches the window through the event loop, so tests
// that install a translator wait on the window title before they look. init and cleanup give each
// test its own files, console and window.
const QString A = QStringLiteral("a.nsp");
const QString B = QStringLiteral("b.xci");
const QString C = QStringLiteral("c.nsz");

// A language made up for the tests: every text wrapped, lengthened and
// written in accented letters ("Start USB" becomes "[Ŝţàŕţ ÛŜƁ ~~~~~]"),
// with its placeholders (%1, %n, %L1) and its shortcut letters (&F) kept as
// they are. English left anywhere shows as plain ASCII words.
class PseudoTranslator final : public QTranslator
{
public:
    // A QTranslator with no catalogue loaded reports itself empty, and installTranslator sends no
    // LanguageChange event for an empty one. Without this override the window would not be told to
    // redo its texts.
    bool isEmpty() const override { return false; }

    // The count is ignored and %n stays in the result, because Qt puts the number in after the
    // translator has answered. Context is ignored too, so the same source reads the same wherever
    // it is used.
    QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        // A null string tells Qt that this translator has no answer, so an empty source stays
        // empty and does not become a pair of brackets with tildes in it.
        if (!source || !*source)
            return {};
        return pseudo(QString::fromUtf8(source));
    }

    // Static, so a test can work out the text it expects from the English source without a
    // translator installed. It goes through the text once: placeholders and shortcut pairs are
    // copied as they are, ASCII letters are swapped through the two tables, and the rest passes
    // unchanged.
    static QString pseudo(const QString& text)
    {
        // Both tables hold 26 characters in alphabet order, each a single QChar, since a letter's
        // distance from a or A is the index. None of them is an ASCII letter, so swapped text
        // cannot match the search in untranslated.
        static const QString lower = QStringLiteral("àƀçðéƒĝĥîĵķļɱñöþǫŕšţûṽŵẋýž");
        static const QString upper = QStringLiteral("ÀƁÇÐÉƑĜĤÎĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ");
        QString out = QStringLiteral("[");
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            // Looks ahead for a whole placeholder: a percent sign, an optional L, then either n or
            // a run of digits. For "%L1" end moves past the L and the 1, and the three characters
            // are copied together.
            if (c == u'%') {
                qsizetype end = i + 1;
                if (end < text.size() && text.at(end) == u'L')
                    ++end;
                if (end < text.size() && text.at(end) == u'n') {
                    ++end;
                } else {
                    while (end < text.size() && text.at(end).isDigit())
                        ++end;
                }
                // Accepts the find only if something followed the percent sign and it was more
                // than a bare L. A lone "%", as in "50%", leaves end at i + 1 and falls through to
                // be copied as an ordinary character.
                if (end > i + 1 && text.at(end - 1) != u'L') {
                    out += text.mid(i, end - i);
                    // Stops on the placeholder's last character, because the loop's own ++i takes
                    // the step past it.
                    i = end - 1;
                    continue;
                }
            }
            // Keeps the ampersand and the character after it, so "&Files" becomes "&Fîļéš" and its
            // shortcut is still F. An ampersand at the very end has no partner and is copied
            // alone.
            if (c == u'&' && i + 1 < text.size()) {
                out += text.mid(i, 2);
                ++i;
                continue;
            }
            if (c >= u'a' && c <= u'z')
                out += lower.at(c.unicode() - u'a');
            else if (c >= u'A' && c <= u'Z')
                out += upper.at(c.unicode() - u'A');
            else
                out += c;
        }
        // The tail grows with the source, placeholders included: the 9 characters of "Start USB"
        // give 9 / 3 + 2 = 5 tildes, and the 13 of "%1 / %n files" give 6.
        return out + QLatin1Char(' ') + QString(text.size() / 3 + 2, u'~') + QLatin1Char(']');
    }
};

// Installs a translator for as long as it lives.
class Installed
{
public:
    // Keeps only a reference, so the translator must be declared before this object. Locals are
    // destroyed in reverse order, which takes the translator out of the application while it still
    // exists.
    explicit Installed(QTranslator& translator) : m_translator(translator)
    {
        QCoreApplication::installTranslator(&m_translator);
    }
    // Removal sends a LanguageChange event as installation does, so the window goes back to its
    // former language when the scope ends.
    ~Installed() { QCoreApplication::removeTranslator(&m_translator); }
    // A copy would remove the translator when it died, while the first object still counted on it
    // being installed.
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

private:
    QTranslator& m_translator;
};

// One text the window shows, and where.
struct Shown
{
    // A label such as a widget's class and object name, used in failure messages. The label "log"
    // is also matched exactly by switchingLanguageDuringASession, which leaves those lines out.
    QString where;
    QString text;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// Every text of the window a person can see or hear: titles, captions,
// menus and their entries, tool tips, names for screen readers, the queue's
// cells and headers, and the log.
QList<Shown> shown_texts(const MainWindow& window)
{
    QList<Shown> texts;
    // Empty texts are dropped here, so the calls below can ask a widget for each kind of text
    // without first checking whether it has one.
    const auto add = [&texts](const QString& where, const QString& text) {
        if (!text.isEmpty())
            texts.append({where, text});
    };
    // findChildren does not return the window itself, so its title has to be added separately.
    add(QStringLiteral("window title"), window.windowTitle());
    // The search goes down through all levels and returns hidden widgets too, so captions for a
    // state not on show at the moment are examined as well.
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // The label is made of class and object name, not of the shown text, so it reads the same
        // in each language and points to the widget in a failure message.
        const QString name = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
            + widget->objectName() + QLatin1Char(' ');
        add(name + QStringLiteral("tool tip"), widget->toolTip());
        add(name + QStringLiteral("accessible name"), widget->accessibleName());
        add(name + QStringLiteral("accessible description"), widget->accessibleDescription());
        add(name + QStringLiteral("status tip"), widget->statusTip());
        add(name + QStringLiteral("what's this"), widget->whatsThis());
        if (widget->isWindow())
            add(name + QStringLiteral("title"), widget->windowTitle());
        if (const auto* label = qobject_cast<QLabel*>(widget))
            add(name + QStringLiteral("text"), label->text());
        if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            add(name + QStringLiteral("text"), button->text());
        if (const auto* edit = qobject_cast<QLineEdit*>(widget))
            add(name + QStringLiteral("placeholder"), edit->placeholderText());
        if (const auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int item = 0; item < combo->count(); ++item)
                add(name + QStringLiteral("item"), combo->itemText(item));
        }
        if (const auto* group = qobject_cast<QGroupBox*>(widget))
            add(name + QStringLiteral("title"), group->title());
        if (const auto* bar = qobject_cast<QProgressBar*>(widget))
            add(name + QStringLiteral("text"), bar->text());
        if (const auto* menu = qobject_cast<QMenu*>(widget))
            add(name + QStringLiteral("title"), menu->title());
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        // An action is labelled by its own text, so this label changes with the language.
        // untranslated searches only the text field, and a return to English restores the label
        // with the rest.
        const QString name = QStringLiteral("action ") + action->text() + QLatin1Char(' ');
        add(name + QStringLiteral("text"), action->text());
        add(name + QStringLiteral("tool tip"), action->toolTip());
        add(name + QStringLiteral("status tip"), action->statusTip());
        add(name + QStringLiteral("icon text"), action->iconText());
    }
    // Cells are read from the model, not from the painted view, so rows that are scrolled out of
    // sight or never drawn are included.
    const QAbstractItemModel* model = window.file_tree->model();
    for (int column = 0; column < model->columnCount(); ++column)
        add(QStringLiteral("queue header"), model->headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            add(QStringLiteral("queue cell %1,%2").arg(row).arg(column), cell.data().toString());
            add(QStringLiteral("queue tool tip %1,%2").arg(row).arg(column), cell.data(Qt::ToolTipRole).toString());
        }
    }
    for (const QString& line : log_lines(window))
        add(QStringLiteral("log"), line);
    return texts;
}

// Texts that stay as they are in every language, each with its reason.
struct Kept
{
    // Every match is cut out of a shown text before the search for English. The reason beside it
    // is for the reader and takes no part in the matching.
    QRegularExpression pattern;
    const char* reason;
};

// Takes the folder of the test files as an argument because it is a new temporary path for each
// test. The path is escaped, so its dots and other special characters match only themselves.
QList<Kept> kept_texts(const QString& files_dir)
{
    // The patterns are narrow, so that English around a kept part is still found. In "2.5 MB" the
    // number and the unit go together, as "MB" alone would count as a word; a language's own name
    // is anchored at both ends and is kept only where it is the whole text.
    QList<Kept> kept{
        {QRegularExpression(QRegularExpression::escape(files_dir) + QStringLiteral("\\S*")),
         "the user's folders and files, named as on disk"},
        {QRegularExpression(QStringLiteral("\\b[a-d]\\.(nsp|xci|nsz)\\b")), "the user's file names"},
        {QRegularExpression(QStringLiteral("\\bwalk(\\.dbi)?\\b")), "the name the user gave a preset"},
        {QRegularExpression(QStringLiteral("\\d+(\\.\\d+)? [KMGT]?B\\b")), "sizes: the units are symbols"},
        {QRegularExpression(QStringLiteral("\\(\\*[^)]*\\)")), "file dialog patterns, matched by the system"},
        {QRegularExpression(QStringLiteral("^<h2>Corvane Qt</h2>")), "the program's name heads the About box"},
        {QRegularExpression(QStringLiteral("Corvane=ApacheHTTP\\|\\S+")), "the line DBI's dbi.config takes"},
        {QRegularExpression(QStringLiteral("https?://\\S+")), "addresses"},
        {QRegularExpression(QStringLiteral("^\\[\\d\\d:\\d\\d:\\d\\d\\] ")), "a log line's time"},
    };
    // Each language is named in its own words in the language menu, so its
    // readers find it whatever the window speaks.
    for (const QString& code : QStringList{LanguageManager::ENGLISH} + translated_languages())
        kept.append({QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(native_language_name(code))
                                        + QStringLiteral("$")),
                     "a language's own name"});
    return kept;
}

// The texts that still hold English words once the kept parts are taken out.
QStringList untranslated(const QList<Shown>& texts, const QString& files_dir)
{
    // Two ASCII letters in a row count as English. One is not enough, because the made-up language
    // keeps shortcut letters: the F in "&Fîļéš" stands alone and must pass.
    static const QRegularExpression english(QStringLiteral("[A-Za-z]{2,}"));
    // Tags are taken out before the search, since "br" has two letters side by side and would be
    // reported as a word.
    static const QRegularExpression markup(QStringLiteral("<(/?(p|br|b|i)|/h2)>"));
    const QList<Kept> kept = kept_texts(files_dir);
    QStringList found;
    for (const Shown& shown : texts) {
        // The cutting is done on a copy, so the report can quote the text in full, as the window
        // showed it.
        QString rest = shown.text;
        for (const Kept& keep : kept)
            rest.remove(keep.pattern);
        rest.remove(markup);
        if (english.match(rest).hasMatch())
            found.append(shown.where + QStringLiteral(": ") + shown.text);
    }
    return found;
}

// The texts as lines, so a comparison shows which one differs.
QStringList as_lines(const QList<Shown>& texts)
{
    QStringList lines;
    for (const Shown& shown : texts)
        lines.append(shown.where + QStringLiteral(": ") + shown.text);
    return lines;
}

// Turns the recorded calls into the same form as the window's texts, so untranslated can judge
// both in one list. Empty titles and filters are kept here; they hold no letters and cannot be
// reported.
QList<Shown> dialog_texts(const QueuedDialogProvider& dialogs)
{
    QList<Shown> texts;
    for (const QueuedDialogProvider::Call& call : dialogs.calls) {
        texts.append({call.kind + QStringLiteral(" title"), call.title});
        texts.append({call.kind + QStringLiteral(" filter"), call.filter});
        // Pickers carry their start folder there.
        const bool box = call.kind == QLatin1String("question") || call.kind == QLatin1String("warning")
            || call.kind == QLatin1String("information") || call.kind == QLatin1String("about");
        if (box)
            texts.append({call.kind + QStringLiteral(" text"), call.text});
    }
    return texts;
}

// Finds the entry by the choice stored in its data, not by its caption, because "Automatic" turns
// into "Automatisch" in German. Returns null if the menu has no entry for the choice.
QAction* language_action(const MainWindow& window, const QString& choice)
{
    for (QAction* action : window.language_actions->actions()) {
        if (action->data().toString() == choice)
            return action;
    }
    return nullptr;
}

// Key names such as "Strg" come from Qt's own catalogues, which are not installed on every
// machine. Tests that expect them ask here first and skip that check when the file is absent.
bool qt_catalogue_installed(const QString& file)
{
    return QFileInfo::exists(QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(file));
}

// What a change of language must not touch: the rows, their marks and
// statuses, the session and its counts, and the log.
struct SessionState
{
    QStringList rows;
    QList<int> statuses;
    QList<bool> marks;
    Qt::CheckState header = Qt::Unchecked;
    // Held only to compare addresses and never dereferenced. The same address before and after
    // shows that the session's worker was left in place.
    const void* worker = nullptr;
    bool running = false;
    int completed = 0;
    // Being part of the comparison, it also means that a change of language may neither rewrite
    // old log lines nor add a new one.
    QStringList log;
    friend bool operator==(const SessionState&, const SessionState&) = default;
};

// Reads names, statuses and marks from the queue's table and not from the shown cells, as the
// cells' words are meant to change with the language while these values are not.
SessionState session_state(const MainWindow& window)
{
    SessionState state;
    const QueueTable& table = window.file_tree->queue_model()->table();
    for (int row = 0; row < table.size(); ++row) {
        state.rows.append(table.at(row).name);
        state.statuses.append(table.at(row).status);
        state.marks.append(table.at(row).checked);
    }
    state.header = window.header_checkbox->checkState();
    state.worker = window.server_manager->usb_handler.get();
    state.running = window.server_manager->session_running();
    state.completed = window.server_manager->transfer_stats.completed_files;
    state.log = log_lines(window);
    return state;
}

} // namespace

// Members are declared in the order they are built, the window last. The window is given the
// console's backend and the fixture's dialogs, so it has to be destroyed before both; cleanup
// follows the same rule by hand.
class TestWindowTranslation : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_work;
    std::optional<WindowFixture> m_fixture;
    std::optional<TestFiles> m_files;
    std::unique_ptr<FakeConsole> m_console;
    std::unique_ptr<MainWindow> m_window;

    MainWindow& window() { return *m_window; }
    QueuedDialogProvider& dialogs() { return *m_fixture->dialogs; }
    // The same button starts and stops a session, so what a click does depends on the state at
    // that moment. When a click will raise a question, its answer must be queued beforehand,
    // because the dialog is answered during the click.
    void press_start() { QTest::mouseClick(m_window->start_server_btn, Qt::LeftButton); }
    int status_of(const QString& name) const
    {
        // Takes the status number from Qt::UserRole, not the word in the cell, so it works in
        // whatever language the window speaks.
        return row_cell(*m_window, name, QueueTable::STATUS_COLUMN).data(Qt::UserRole).toInt();
    }
    // Waits until the window has heard of a change of language.
    bool speaks_pseudo() const
    {
        // The application hands a language change to its windows as a posted event, so the event
        // loop has to run before the title changes. The made-up language begins its texts with a
        // bracket, which is the sign waited for; false means the wait ran out.
        return QTest::qWaitFor([this] { return m_window->windowTitle().startsWith(QLatin1Char('[')); });
    }
    bool speaks_english() const
    {
        return QTest::qWaitFor([this] { return m_window->windowTitle().startsWith(QLatin1String("Corvane")); });
    }

    // Serves a USB session up to the middle of a.nsp, as DBI does: the list,
    // the headers of both files, then the first file.
    void serve_half_of_a()
    {
        // A failed check in this helper leaves only the helper: the failure is recorded, but the
        // calling test goes on to its next line.
        m_console->plug();
        press_start();
        QTRY_VERIFY(m_console->opened_count() == 1);
        m_console->list();
        m_console->file_range(A, 0, 0x4000);
        // Reading the header must not count as progress: switchingLanguageDuringASession later
        // expects b.xci to be still Queued.
        m_console->file_range(B, 0, 0x4000);
        // a.nsp has 3'000'000 bytes, so this is exactly its first half. Callers ask for the other
        // half from offset 1'500'000 on.
        QVERIFY(m_console->file_range(A, 0, 1'500'000).data == m_files->bytes(A).left(1'500'000));
        // The report comes from the worker and reaches the window through the event loop, so the
        // status is waited for and not read once.
        QTRY_COMPARE(status_of(A), int(QueueTable::PROCESS));
        QTRY_COMPARE(window().current_file_label->text(), A);
        // The worker's last reports of that range land first.
        QTest::qWait(200);
    }

    QString files_dir() const { return m_files->dir.path(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // Relative paths now resolve inside the temporary folder, not in the directory the tests
        // were started from.
        QVERIFY(QDir::setCurrent(m_work.path()));
    }

    // Qt Test calls this before each test function and again before each row of a data-driven one,
    // so nothing from one row's session, queue or settings reaches the next through these members.
    void init()
    {
        m_fixture.emplace();
        m_files.emplace();
        m_files->add(A, 3'000'000, 1);
        m_files->add(B, 2'500'000, 2);
        m_files->add(C, 1'000, 3);
        m_console = std::make_unique<FakeConsole>();
        m_window = m_fixture->make_window();
        // The console's backend and the short sleep must be in place before a session starts. The
        // sleep ignores the time asked for and pauses 10 ms, so the tests do not sit through the
        // real waits, yet the waiting loop does not spin.
        ServerManager& server = *window().server_manager;
        server.usb_backend = m_console->backend();
        server.usb_timing.sleep = [](int) { QThread::msleep(10); };
    }

    void cleanup()
    {
        // The reverse of init. Qt Test runs this after a failed test too, possibly with a session
        // still open, so the window goes while its console and files still exist.
        m_window.reset();
        m_console.reset();
        m_files.reset();
        m_fixture.reset();
    }

    // Under a made-up language no English is left: not in the window at
    // rest, nor in the dialogs, nor during and after a session, nor in the
    // lines the session wrote to the log.
    void everyVisibleTextIsTranslated()
    {
        // b.xci looks damaged, so its row shows why and starting asks.
        window().file_manager->set_install_checker([](const QString& path) {
            InstallCheck check;
            check.verdict = InstallCheck::Verdict::sound;
            if (path.endsWith(QLatin1String(".xci"))) {
                check.verdict = InstallCheck::Verdict::truncated;
                // The actual size is the one init gave b.xci, 2'500'000 bytes, and the expected
                // size is made larger so that the two fit a truncated file.
                check.expected_size = 3'000'000;
                check.actual_size = 2'500'000;
            }
            return check;
        });
        PseudoTranslator pseudo;
        const Installed installed(pseudo);
        QVERIFY(speaks_pseudo());
        QStringList found = untranslated(shown_texts(window()), files_dir());
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("at rest:\n") + found.join(QLatin1Char('\n'))));

        // The queue, its counter, a damaged file's sign.
        dialogs().next_file_names.enqueue({m_files->path(A), m_files->path(B), m_files->path(C)});
        window().add_files_btn->click();
        QVERIFY(wait_for_intake(window()));
        // The install checks can still be running when the intake has finished, and the tool tip
        // looked at next depends on their verdict.
        QTRY_VERIFY(window().file_manager->checks_idle());
        QVERIFY(!row_cell(window(), B, 1).data(Qt::ToolTipRole).toString().isEmpty());
        // With c.nsz unchecked the session covers two files, and the queue shows a row without a
        // mark as well.
        window().file_manager->set_checked(C, false);

        // Every dialog the window asks, each cancelled.
        window().add_folder_btn->click();
        window().save_preset();
        window().load_preset();
        window().delete_preset();
        window().save_file_list_as_batch();
        window().show_about();
        // The queue's right-click menu.
        QStringList context_entries;
        // show_context_menu does not return while its menu is open, so the reading is scheduled
        // beforehand. The timer fires once the menu runs its event loop, notes the entries and
        // closes the menu, which lets the call return.
        QTimer::singleShot(0, &window(), [&context_entries] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (const QAction* action : menu->actions())
                    context_entries.append(action->text());
                menu->close();
            }
        });
        window().show_context_menu(QPoint(5, 5));
        // Also proves that the menu was really seen: with no popup open the timer adds nothing and
        // the size would be 0.
        QCOMPARE(context_entries.size(), 1);
        // The other mode's captions.
        window().mode_combo->setCurrentIndex(1);
        // The texts are gathered while HTTP mode is on, and the mode is put back before the check,
        // since the rest of the walk starts in USB mode.
        found = untranslated(shown_texts(window()), files_dir());
        window().mode_combo->setCurrentIndex(0);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("HTTP mode:\n") + found.join(QLatin1Char('\n'))));

        // A session: the damaged file is served on a Yes; in its middle, the
        // close asks (No) and the panel, statuses and captions show the session.
        dialogs().next_answer.enqueue(QMessageBox::Yes);
        serve_half_of_a();
        dialogs().next_answer.enqueue(QMessageBox::No);
        // close() returns false because the queued No keeps the window open, and the session must
        // still be running for the two ranges below.
        QVERIFY(!window().close());
        found = untranslated(shown_texts(window()), files_dir());
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("mid-session:\n") + found.join(QLatin1Char('\n'))));

        QVERIFY(m_console->file_range(A, 1'500'000, 1'500'000).data == m_files->bytes(A).mid(1'500'000));
        QVERIFY(m_console->file_range(B, 0, 2'500'000).data == m_files->bytes(B));
        QTRY_COMPARE(status_of(B), int(QueueTable::DONE));
        m_console->exit();
        // The handler is gone once the session has ended, so the next steps do not meet a worker
        // that is still finishing.
        QTRY_VERIFY(!window().server_manager->usb_handler);
        // A batch file with nothing checked.
        dialogs().next_file_name.enqueue(QDir(m_work.path()).filePath(QStringLiteral("none.bat")));
        window().save_file_list_as_batch();

        // A second session, stopped from the button.
        window().file_manager->set_checked(A, true);
        // a.nsp was checked again just before, because a finished file loses its mark. Without it
        // this click would find nothing to send.
        press_start();
        QTRY_COMPARE(m_console->opened_count(), 2);
        dialogs().next_answer.enqueue(QMessageBox::Yes);
        press_start();
        QVERIFY(!window().server_manager->session_running());

        // A start with nothing checked.
        window().header_checkbox->setCheckState(Qt::Unchecked);
        press_start();
        // An HTTP session, with the address it is served at.
        window().file_manager->set_checked(A, true);
        // The port has to be in the settings before the server starts. A free one keeps the test
        // from failing when another program holds the usual port.
        window().config->set("http_port", free_port());
        window().mode_combo->setCurrentIndex(1);
        press_start();
        // isVisibleTo tells whether the label would show if the window did, so the check holds
        // even when the window itself is not on screen.
        QTRY_VERIFY(window().ip_label->isVisibleTo(&window()));
        found = untranslated(shown_texts(window()), files_dir());
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("HTTP session:\n") + found.join(QLatin1Char('\n'))));
        dialogs().next_answer.enqueue(QMessageBox::Yes);
        press_start();
        QVERIFY(!window().server_manager->session_running());
        window().mode_combo->setCurrentIndex(0);
        // A preset saved, loaded and deleted; paths handed over; a folder; the list cleared.
        dialogs().next_file_name.enqueue(QStringLiteral("walk.dbi"));
        window().save_preset();
        const QString preset = QDir(window().file_manager->presets_dir).filePath(QStringLiteral("walk.dbi"));
        QVERIFY(QFileInfo::exists(preset));
        window().file_manager->load_preset(preset);
        QVERIFY(wait_for_intake(window()));
        dialogs().next_file_name.enqueue(preset);
        window().delete_preset();
        QVERIFY(!QFileInfo::exists(preset));
        m_files->add(QStringLiteral("d.nsp"), 10, 4);
        window().handle_external_files(m_files->path(QStringLiteral("d.nsp")));
        QVERIFY(wait_for_intake(window()));
        dialogs().next_directory.enqueue(files_dir());
        window().add_folder_btn->click();
        QVERIFY(wait_for_intake(window()));
        window().clear_list_btn->click();

        // Taken last, so the log holds the lines of the whole walk and the dialog list holds each
        // call since the start. The translator is still installed, so the status words added below
        // are translated as well.
        QList<Shown> texts = shown_texts(window()) + dialog_texts(dialogs());
        // Every status the queue can show.
        for (const quint8 status : {QueueTable::QUEUED, QueueTable::PROCESS, QueueTable::DONE, QueueTable::FAILED})
            texts.append({QStringLiteral("status %1").arg(status), QueueModel::status_text(status)});
        found = untranslated(texts, files_dir());
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("after the sessions:\n") + found.join(QLatin1Char('\n'))));

        // The walk saw what it was meant to see.
        QStringList kinds;
        for (const QueuedDialogProvider::Call& call : dialogs().calls)
            kinds.append(call.kind);
        // Fixes the order as well as the kinds. The warning stands between the saving of none.bat
        // and the question that stops the second session, so it belongs to the batch file with
        // nothing checked; the start with nothing checked leaves only its log line.
        QCOMPARE(kinds,
                 (QStringList{"open_files", "directory", "save_file", "open_file", "open_file", "save_file", "about",
                              "question", "question", "information", "save_file", "warning", "question", "question",
                              "save_file", "open_file", "directory"}));
        const QString log = log_lines(window()).join(QLatin1Char('\n'));
        for (const char* source :
             {"Added %n files", "Starting USB server with %n files", "All transfers complete!", "USB Server stopped",
              "No files selected!", "HTTP Server stopped", "Saved preset: %1", "Loaded preset: %1", "Deleted: %1",
              "External: Added %n files", "File list cleared"}) {
            // The log has real numbers and names where the source has placeholders, so only the
            // part before the first percent sign can be compared: "Added %n files" is looked for
            // as "[Àððéð ". A source without a placeholder is compared whole, tildes included.
            const QString start = PseudoTranslator::pseudo(QString::fromUtf8(source)).section(QLatin1Char('%'), 0, 0);
            QVERIFY2(log.contains(start), source);
        }
    }

    // Texts made up of words and numbers keep their placeholders through the
    // made-up language, so the check above sees numbers where they belong.
    void pseudoTranslationKeepsPlaceholders_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Start USB"
                               << "[Šţàŕţ ÛŠƁ ~~~~~]";
        QTest::newRow("shortcut letter") << "Add &Files..."
                                         << "[Àðð &Fîļéš... ~~~~~~]";
        // Both placeholders come through whole while the word beside them is changed: the n of
        // "%n" must not be swapped like an ordinary letter, or Qt would find no place for the
        // number.
        QTest::newRow("numbered and plural") << "%1 / %n files"
                                             << "[%1 / %n ƒîļéš ~~~~~~]";
        QTest::newRow("localised number") << "port %L1"
                                          << "[þöŕţ %L1 ~~~~]";
    }

    void pseudoTranslationKeepsPlaceholders()
    {
        QFETCH(QString, source);
        QFETCH(QString, expected);
        QCOMPARE(PseudoTranslator::pseudo(source), expected);
    }

    // A change of language in the middle of a session shows the session's
    // state in the new language and touches nothing else: the rows, their
    // marks and statuses, the worker and its counts, the log. Back in
    // English, every text is as it was, to the byte.
    void switchingLanguageDuringASession()
    {
        QCOMPARE(window().file_manager->take_in_paths({m_files->path(A), m_files->path(B), m_files->path(C)}), 3);
        window().file_manager->set_checked(C, false);
        serve_half_of_a();
        const SessionState before = session_state(window());
        // Both snapshots are taken after serve_half_of_a has let the last reports arrive. A report
        // landing later would change a text or a count and look like an effect of the language.
        const QStringList english = as_lines(shown_texts(window()));
        QVERIFY(before.running);
        QCOMPARE(window().server_label->text(), QStringLiteral("Stop Server"));
        QCOMPARE(window().connection_status->text(), QStringLiteral("🟢 Connected"));

        {
            PseudoTranslator pseudo;
            const Installed installed(pseudo);
            QVERIFY(speaks_pseudo());
            // Compared only after the title has changed, so the window has already dealt with the
            // event and any damage would show.
            QVERIFY(session_state(window()) == before);
            // Only the log lines written before stay in English.
            QList<Shown> texts = shown_texts(window());
            texts.removeIf([](const Shown& shown) { return shown.where == QLatin1String("log"); });
            const QStringList found = untranslated(texts, files_dir());
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
            QCOMPARE(window().server_label->text(), PseudoTranslator::pseudo(QStringLiteral("Stop Server")));
            QCOMPARE(window().start_server_btn->toolTip(), window().server_label->text());
            // The coloured mark stands outside the translated text, so it comes before the opening
            // bracket.
            QCOMPARE(window().connection_status->text(),
                     QStringLiteral("🟢 ") + PseudoTranslator::pseudo(QStringLiteral("Connected")));
            // Builds the expected text by filling the kept placeholders: %n becomes 2, for the two
            // checked files, and %1 becomes 1, for the file under way, giving "[1 / 2 ƒîļéš
            // ~~~~~~]".
            QCOMPARE(
                window().overall_label->text(),
                PseudoTranslator::pseudo(QStringLiteral("%1 / %n files")).replace(QLatin1String("%n"), "2").arg(1));
            QCOMPARE(row_status(window(), A),
                     QStringLiteral("🔄 ") + PseudoTranslator::pseudo(QStringLiteral("Process")));
            QCOMPARE(row_status(window(), B), PseudoTranslator::pseudo(QStringLiteral("Queued")));
        }
        // The block's end has removed the translator. The wait lets the window hear of that before
        // its texts are compared with the first snapshot.
        QVERIFY(speaks_english());
        QCOMPARE(as_lines(shown_texts(window())), english);
        QVERIFY(session_state(window()) == before);

        // The session goes on to its end in the new language.
        PseudoTranslator pseudo;
        const Installed installed(pseudo);
        QVERIFY(speaks_pseudo());
        QVERIFY(m_console->file_range(A, 1'500'000, 1'500'000).data == m_files->bytes(A).mid(1'500'000));
        QTRY_COMPARE(status_of(A), int(QueueTable::DONE));
        QCOMPARE(row_status(window(), A), QStringLiteral("✅ ") + PseudoTranslator::pseudo(QStringLiteral("Done")));
        QVERIFY(!window().file_manager->is_checked(A));
        QVERIFY(m_console->file_range(B, 0, 2'500'000).data == m_files->bytes(B));
        QTRY_COMPARE(status_of(B), int(QueueTable::DONE));
        m_console->exit();
        // No dialog came up earlier in this test, so the only call recorded is the summary at the
        // session's end.
        QTRY_COMPARE(dialogs().calls.size(), 1);
        QCOMPARE(dialogs().calls[0].title, PseudoTranslator::pseudo(QStringLiteral("Complete")));
        // The summary's lines around their heading, both in the new language.
        QVERIFY2(dialogs().calls[0].text.startsWith(QLatin1Char('[')
                                                    + PseudoTranslator::pseudo(QStringLiteral("Session Complete!"))),
                 qPrintable(dialogs().calls[0].text));
        QCOMPARE(window().server_manager->transfer_stats.completed_files, 2);
        // The lines written in English stay as they were written.
        QCOMPARE(log_lines(window()).mid(0, before.log.size()), before.log);
    }

    // The counter, the overall count at a session's start and during it, and
    // the summary take the plural form of their count: English as it has
    // always read, Russian and Polish in their three forms (21 is "one" in
    // Russian, "many" in Polish). The catalogues are the tests' own.
    void pluralForms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("at_start"); // for no files: the panel at rest
        QTest::addColumn<QString>("in_progress");
        QTest::addColumn<QString>("installed");

        // English uses the one word "files" for each count, 1 included. The sizes stay at 0.0 B in
        // all rows because the test files are empty.
        QTest::newRow("en 0") << "en" << 0 << "Selected: 0 / 0 files, 0.0 B / 0.0 B total"
                              << "0 / 0 files"
                              << "0 / 0 files"
                              << "Installed: 0";
        QTest::newRow("en 1") << "en" << 1 << "Selected: 1 / 1 files, 0.0 B / 0.0 B total"
                              << "0 / 1 files"
                              << "1 / 1 files"
                              << "Installed: 1";
        QTest::newRow("en 2") << "en" << 2 << "Selected: 2 / 2 files, 0.0 B / 0.0 B total"
                              << "0 / 2 files"
                              << "1 / 2 files"
                              << "Installed: 2";
        QTest::newRow("en 5") << "en" << 5 << "Selected: 5 / 5 files, 0.0 B / 0.0 B total"
                              << "0 / 5 files"
                              << "1 / 5 files"
                              << "Installed: 5";
        QTest::newRow("en 21") << "en" << 21 << "Selected: 21 / 21 files, 0.0 B / 0.0 B total"
                               << "0 / 21 files"
                               << "1 / 21 files"
                               << "Installed: 21";

        QTest::newRow("ru 0") << "ru" << 0 << "Выбрано: 0 / 0 файлов, 0.0 B / 0.0 B всего"
                              << "0 / 0 файлов"
                              << "0 / 0 файлов"
                              << "Установлено 0 файлов";
        // In Russian the verb of the summary changes with the count too, "Установлен" for one and
        // "Установлено" otherwise, so the whole line has to be a plural text and not just the
        // noun.
        QTest::newRow("ru 1") << "ru" << 1 << "Выбрано: 1 / 1 файл, 0.0 B / 0.0 B всего"
                              << "0 / 1 файл"
                              << "1 / 1 файл"
                              << "Установлен 1 файл";
        // The form for numbers ending in 2, 3 or 4, except 12 to 14; Polish has the same rule for
        // "pliki".
        QTest::newRow("ru 2") << "ru" << 2 << "Выбрано: 2 / 2 файла, 0.0 B / 0.0 B всего"
                              << "0 / 2 файла"
                              << "1 / 2 файла"
                              << "Установлено 2 файла";
        QTest::newRow("ru 5") << "ru" << 5 << "Выбрано: 5 / 5 файлов, 0.0 B / 0.0 B всего"
                              << "0 / 5 файлов"
                              << "1 / 5 файлов"
                              << "Установлено 5 файлов";
        QTest::newRow("ru 21") << "ru" << 21 << "Выбрано: 21 / 21 файл, 0.0 B / 0.0 B всего"
                               << "0 / 21 файл"
                               << "1 / 21 файл"
                               << "Установлен 21 файл";

        QTest::newRow("pl 0") << "pl" << 0 << "Zaznaczono: 0 / 0 plików, 0.0 B / 0.0 B łącznie"
                              << "0 / 0 plików"
                              << "0 / 0 plików"
                              << "Zainstalowano 0 plików";
        QTest::newRow("pl 1") << "pl" << 1 << "Zaznaczono: 1 / 1 plik, 0.0 B / 0.0 B łącznie"
                              << "0 / 1 plik"
                              << "1 / 1 plik"
                              << "Zainstalowano 1 plik";
        QTest::newRow("pl 2") << "pl" << 2 << "Zaznaczono: 2 / 2 pliki, 0.0 B / 0.0 B łącznie"
                              << "0 / 2 pliki"
                              << "1 / 2 pliki"
                              << "Zainstalowano 2 pliki";
        QTest::newRow("pl 5") << "pl" << 5 << "Zaznaczono: 5 / 5 plików, 0.0 B / 0.0 B łącznie"
                              << "0 / 5 plików"
                              << "1 / 5 plików"
                              << "Zainstalowano 5 plików";
        // Polish uses the singular for 1 alone, so 21 takes the same form as 5 where Russian
        // returns to the singular.
        QTest::newRow("pl 21") << "pl" << 21 << "Zaznaczono: 21 / 21 plików, 0.0 B / 0.0 B łącznie"
                               << "0 / 21 plików"
                               << "1 / 21 plików"
                               << "Zainstalowano 21 plików";
    }

    void pluralForms()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        QFETCH(QString, counter);
        QFETCH(QString, at_start);
        QFETCH(QString, in_progress);
        QFETCH(QString, installed);

        // Has to come before set_language, which loads the catalogue from this folder.
        window().language_manager->catalogue_dir = QStringLiteral(":/test_i18n");
        window().set_language(language);
        // Confirms that the language was accepted; after a fallback the texts below would be
        // checked against the wrong language.
        QCOMPARE(window().language_manager->language(), language);

        QTemporaryDir games;
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            // The number is padded to two digits, giving g00.nsp up to g20.nsp for 21 files. The
            // report made by hand further down relies on the name g00.nsp.
            paths.append(games.filePath(QStringLiteral("g%1.nsp").arg(i, 2, 10, QLatin1Char('0'))));
            QVERIFY(write_file(paths.last(), QByteArray()));
        }
        // Counted once the list has been cleared, then filled.
        window().clear_list_btn->click();
        if (count > 0)
            QCOMPARE(window().file_manager->take_in_paths(paths), count);
        QCOMPARE(window().file_count_label->text(), counter);

        if (count > 0) {
            // No console is plugged in here, so nothing is transferred and the label stays at 0 of
            // the count until the session is stopped.
            press_start();
            QCOMPARE(window().overall_label->text(), at_start);
            window().server_manager->stop_usb_server();
        } else {
            QCOMPARE(window().overall_label->text(), at_start);
        }

        // A report made by hand in place of a transfer: it names the first file and gives the
        // total, which is enough for the overall label.
        ProgressReport report;
        report.file_name = QStringLiteral("g00.nsp");
        report.requested_files = count;
        window().server_manager->on_progress_updated(report);
        // With files in the session the label counts g00.nsp as the first. With a count of 0 it
        // must stay at "0 / 0" and not run ahead of the total.
        QTRY_COMPARE(window().overall_label->text(), in_progress);

        // Sets the number the summary will report directly, as nothing was really transferred.
        window().server_manager->transfer_stats.completed_files = count;
        window().server_manager->on_all_transfers_complete();
        QCOMPARE(dialogs().calls.last().kind, QStringLiteral("information"));
        const QStringList summary = dialogs().calls.last().text.split(QLatin1Char('\n'));
        // The installed count is the third line of the summary. value() gives an empty string if
        // the text has fewer lines, so a shorter summary fails the comparison and does not read
        // past the list.
        QCOMPARE(summary.value(2), installed);
    }

    // The View menu: Automatic, then each language in its own name; a choice
    // takes effect at once, is checked alone, and is kept in the settings
    // for the next start.
    void languageMenuChoosesAndRemembers()
    {
        window().language_manager->catalogue_dir = QStringLiteral(":/test_i18n");
        // Replaces the question to the system, so Automatic gives the same result on a machine set
        // to another language.
        window().language_manager->system_languages = [] { return QStringList{QStringLiteral("pl-PL")}; };
        QCOMPARE(window().language_menu->title(), QStringLiteral("&Language"));
        QAction* automatic = language_action(window(), LanguageManager::AUTOMATIC);
        QAction* english = language_action(window(), LanguageManager::ENGLISH);
        QAction* german = language_action(window(), QStringLiteral("de"));
        // Guards the pointers used in the rest of the test, as language_action returns null for a
        // missing entry.
        QVERIFY(automatic && english && german);
        QVERIFY(window().language_actions->isExclusive());
        QVERIFY(automatic->isChecked());
        const QStringList at_start = as_lines(shown_texts(window()));
        // Found by its place in the bar, because its title is one of the texts that change.
        QMenu* file_menu = window().menuBar()->actions().first()->menu();

        german->trigger();
        QVERIFY(german->isChecked());
        QVERIFY(!automatic->isChecked());
        QCOMPARE(window().language_manager->language(), QStringLiteral("de"));
        QCOMPARE(window().config->get_text("language"), QStringLiteral("de"));
        QCOMPARE(file_menu->title(), QStringLiteral("&Datei"));
        QCOMPARE(automatic->text(), QStringLiteral("Automatisch"));
        QCOMPARE(german->text(), QStringLiteral("Deutsch"));
        QCOMPARE(window().connection_status->text(), QStringLiteral("🔴 Nicht verbunden"));
        // The sentence stays English because the tests' catalogue has no translation for it and Qt
        // falls back to the source text, while the key name "Strg" comes from Qt's own German
        // catalogue.
        if (qt_catalogue_installed(QStringLiteral("qtbase_de.qm")))
            QCOMPARE(window().add_files_btn->toolTip(), QStringLiteral("Add Files (Strg+O)"));

        // Automatic follows the system, here Polish.
        automatic->trigger();
        QVERIFY(automatic->isChecked() && !german->isChecked());
        QCOMPARE(window().language_manager->language(), QStringLiteral("pl"));
        // The setting keeps "auto" and not the language it led to, so the next start asks the
        // system again.
        QCOMPARE(window().config->get_text("language"), QStringLiteral("auto"));
        // The tests' Polish catalogue leaves this title out, so the English source must return and
        // the German one from the step before must not linger.
        QCOMPARE(file_menu->title(), QStringLiteral("&File"));

        english->trigger();
        QCOMPARE(window().language_manager->language(), QStringLiteral("en"));
        // Covers the log as well, so the three changes of language must not have written to it.
        QCOMPARE(as_lines(shown_texts(window())), at_start);

        german->trigger();
        QVERIFY(window().close());
        // A separate ConfigManager reads the file itself, which shows that the choice reached the
        // disk and not just the window's memory.
        const ConfigManager saved(m_fixture->base.filePath(QStringLiteral("config.json")));
        QCOMPARE(saved.get_text("language"), QStringLiteral("de"));
        // The next start speaks it from the first moment.
        m_window = m_fixture->make_window();
        QCOMPARE(window().language_manager->language(), QStringLiteral("de"));
        QVERIFY(language_action(window(), QStringLiteral("de"))->isChecked());
        // A new window reads the built-in catalogue, which is complete.
        if (qt_catalogue_installed(QStringLiteral("qtbase_de.qm")))
            QCOMPARE(window().add_files_btn->toolTip(), QStringLiteral("Dateien hinzufügen (Strg+O)"));
    }

    void startFollowsTheSetting_data()
    {
        // json is the whole content of the settings file, checked the menu entry that must be
        // marked, and language the one the window must speak. The last two differ when the choice
        // is Automatic.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("language");
        // The tests' system speaks English (LANGUAGE=en).
        QTest::newRow("absent") << QByteArray("{}") << "auto"
                                << "en";
        QTest::newRow("automatic") << QByteArray(R"({"language": "auto"})") << "auto"
                                   << "en";
        QTest::newRow("a language") << QByteArray(R"({"language": "zh_TW"})") << "zh_TW"
                                    << "zh_TW";
        // Speaks the same language as the automatic row, so only the marked menu entry tells a
        // chosen English from one taken from the system.
        QTest::newRow("English") << QByteArray(R"({"language": "en"})") << "en"
                                 << "en";
        // A code without a catalogue counts as no choice at all: the menu marks Automatic and the
        // system's language is used. The number in the next row is treated the same way.
        QTest::newRow("no such language") << QByteArray(R"({"language": "xx"})") << "auto"
                                          << "en";
        QTest::newRow("not a text") << QByteArray(R"({"language": 7})") << "auto"
                                    << "en";
    }

    void startFollowsTheSetting()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, checked);
        QFETCH(QString, language);
        // init has already built a window from its own settings. It is removed before the file is
        // written, and the window made next is the one that reads it.
        m_window.reset();
        QVERIFY(write_file(m_fixture->base.filePath(QStringLiteral("config.json")), json));
        m_window = m_fixture->make_window();
        QCOMPARE(window().language_manager->language(), language);
        int checked_count = 0;
        for (const QAction* action : window().language_actions->actions())
            checked_count += action->isChecked() ? 1 : 0;
        // Counted over the whole menu, so a second marked entry fails here even if the right one
        // is marked as well.
        QCOMPARE(checked_count, 1);
        QVERIFY(language_action(window(), checked)->isChecked());
    }
};

// Creates a full QApplication, which the widgets, clicks and menus of these tests need.
QTEST_MAIN(TestWindowTranslation)
#include "tst_window_translation.moc"
