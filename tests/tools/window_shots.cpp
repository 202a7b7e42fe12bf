// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the window in chosen languages, for looking at layouts:
//   window_shots OUT_DIR LANG...
// For each language: the empty window, a queue (one row damaged), a USB
// session in its middle (a fake console), and the question Stop Server asks,
// each written as OUT_DIR/LANG-STATE.png. Texts that do not fit their widget
// are printed. Run with QT_SCALE_FACTOR=2 for 200 %.
#include "gui/file_operations.h"
#include "gui/server_operations.h"
#include "support/fake_console.h"
#include "support/temp_files.h"
#include "support/window_fixture.h"
#include "transfer/install_check.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

// Single-line labels and buttons whose text is wider than the room they have.
QStringList clipped_texts(const QWidget& root)
{
    QStringList found;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().contains(QLatin1Char('\n'))
            || label->textFormat() == Qt::RichText)
            continue;
        const int need = label->fontMetrics().horizontalAdvance(label->text());
        if (need > label->contentsRect().width())
            found.append(QStringLiteral("label \"%1\": %2 px in %3")
                             .arg(label->text())
                             .arg(need)
                             .arg(label->contentsRect().width()));
    }
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        const int need = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(QLatin1Char('&')));
        if (need > button->width())
            found.append(
                QStringLiteral("button \"%1\": %2 px in %3").arg(button->text()).arg(need).arg(button->width()));
    }
    return found;
}

void save(QWidget& widget, const QString& path)
{
    QTest::qWait(300);
    if (!widget.grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    for (const QString& clipped : clipped_texts(widget))
        std::printf("%s: %s\n", qPrintable(QFileInfo(path).fileName()), qPrintable(clipped));
}

// Stops the run when the window never reached the state to be shown.
void require(bool reached, const char* what)
{
    if (!reached) {
        std::fprintf(stderr, "window_shots: %s did not happen\n", what);
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: window_shots OUT_DIR LANG...\n");
        return 2;
    }
    const QDir out(args.first());
    QDir().mkpath(out.path());

    for (const QString& language : args.mid(1)) {
        WindowFixture fixture;
        TestFiles files;
        files.add(QStringLiteral("Super Mario Odyssey [0100000000010000][v0].nsp"), 3'000'000, 1);
        files.add(QStringLiteral("The Legend of Zelda [01007EF00011E000][v0].xci"), 2'500'000, 2);
        files.add(QStringLiteral("Metroid Dread [010093801237C000][v0].nsz"), 1'000'000, 3);
        FakeConsole console;
        auto window = fixture.make_window();
        window->server_manager->usb_backend = console.backend();
        window->server_manager->usb_timing.sleep = [](int) { QThread::msleep(10); };
        window->file_manager->set_install_checker([](const QString& path) {
            InstallCheck check;
            check.verdict = InstallCheck::Verdict::sound;
            if (path.endsWith(QLatin1String(".xci"))) {
                check.verdict = InstallCheck::Verdict::truncated;
                check.expected_size = 3'000'000;
                check.actual_size = 2'500'000;
            }
            return check;
        });
        window->set_language(language);
        window->resize(900, 700);
        window->show();
        const QString prefix = out.filePath(language + QLatin1Char('-'));
        save(*window, prefix + QStringLiteral("empty.png"));

        QStringList paths;
        for (const QString& name : files.content.keys())
            paths.append(files.path(name));
        fixture.dialogs->next_file_names.enqueue(paths);
        window->add_files_btn->click();
        require(wait_for_intake(*window), "the intake");
        require(QTest::qWaitFor([&] { return window->file_manager->checks_idle(); }, 10000), "the checks");
        save(*window, prefix + QStringLiteral("queue.png"));

        // A session in its middle: the damaged file is served on a Yes.
        fixture.dialogs->next_answer.enqueue(QMessageBox::Yes);
        console.plug();
        QTest::mouseClick(window->start_server_btn, Qt::LeftButton);
        require(QTest::qWaitFor([&] { return console.opened_count() == 1; }, 10000), "the console's opening");
        console.list();
        console.file_range(QStringLiteral("Super Mario Odyssey [0100000000010000][v0].nsp"), 0, 1'500'000);
        QTest::qWait(500);
        save(*window, prefix + QStringLiteral("session.png"));

        // The question the Stop Server button asks, as the window asks it.
        QMessageBox question(QMessageBox::Question, QCoreApplication::translate("ServerManager", "Stop Server"),
                             QCoreApplication::translate("ServerManager", "Stop the current server?"),
                             QMessageBox::Yes | QMessageBox::No, window.get());
        question.show();
        save(question, prefix + QStringLiteral("stop-question.png"));
        question.close();

        console.exit();
        require(QTest::qWaitFor([&] { return !window->server_manager->usb_handler; }, 10000), "the session's end");
    }
    return 0;
}
