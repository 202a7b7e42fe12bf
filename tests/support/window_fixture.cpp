// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_fixture.h"

#include "gui/file_operations.h"
#include "gui/widgets.h"

#include <QAbstractItemModel>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

WindowFixture::WindowFixture() = default;

// Nothing is built here: `base` creates its folder as a member, and `dialogs` stays null until
// make_window() has run.
std::unique_ptr<MainWindow> WindowFixture::make_window()
{
    // The window works on the folder of `base`, which QTemporaryDir deletes on destruction, so the
    // fixture has to outlive its windows.
    auto window = std::make_unique<MainWindow>(base.path());
    // The tests' install files are pattern bytes, no real containers: they
    // count as sound here unless a test checks them for real.
    window->file_manager->set_install_checker([](const QString&) {
        InstallCheck sound;
        sound.verdict = InstallCheck::Verdict::sound;
        return sound;
    });
    // The raw pointer is taken before the move, which leaves `provider` null. A second call points
    // `dialogs` at the newer window's queue, and the pointer dangles once that window is gone.
    auto provider = std::make_unique<QueuedDialogProvider>();
    dialogs = provider.get();
    window->dialogs = std::move(provider);
    return window;
}

bool wait_for_intake(const MainWindow& window, int timeout_ms)
{
    // qWaitFor keeps processing events between looks at the condition, so queued work can finish
    // on this thread.
    return QTest::qWaitFor([&window] { return !window.file_manager->intake_pending(); }, timeout_ms);
}

QModelIndex row_cell(const MainWindow& window, const QString& name, int column)
{
    const QAbstractItemModel* model = window.file_tree->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 1).data().toString() == name)
            return model->index(row, column);
    }
    // An invalid index yields empty data, which is how row_status() gets its empty text.
    return {};
}

QString row_status(const MainWindow& window, const QString& name)
{
    return row_cell(window, name, 3).data().toString();
}

QStringList row_names(const MainWindow& window)
{
    const QAbstractItemModel* model = window.file_tree->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, 1).data().toString());
    return names;
}

QStringList log_lines(const MainWindow& window)
{
    QStringList lines;
    // Even an empty document has one block, so blank blocks are skipped.
    for (QTextBlock block = window.log_text->document()->begin(); block.isValid(); block = block.next()) {
        if (!block.text().isEmpty())
            lines.append(block.text());
    }
    return lines;
}

int log_count(const MainWindow& window, const QString& text)
{
    int count = 0;
    // Only the end is compared, so a line may start with anything.
    for (const QString& line : log_lines(window))
        count += line.endsWith(text) ? 1 : 0;
    return count;
}
