// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window.h"

#include "gui/file_operations.h"
#include "gui/language_manager.h"
#include "gui/queue_model.h"
#include "gui/server_operations.h"
#include "gui/taskbar_manager.h"
#include "gui/theme_manager.h"
#include "gui/ui_manager.h"
#include "gui/widgets.h"
#include "transfer/config_manager.h"
#include "transfer/file_intake.h"
#include "transfer/presets.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextEdit>
#include <QTime>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

QString base_or_default(const QString& base_dir)
{
    return base_dir.isEmpty() ? application_base_directory() : base_dir;
}

// The last `count` code points of `text`; a surrogate pair is one code point.
QString last_code_points(const QString& text, qsizetype count)
{
    qsizetype start = text.size();
    while (start > 0 && count > 0) {
        --start;
        if (start > 0 && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate())
            --start;
        --count;
    }
    return text.mid(start);
}

} // namespace

QIcon MainWindow::application_icon()
{
    // A user's own icons/icon.png in the working folder still wins.
    if (QFileInfo::exists(QStringLiteral("icons/icon.png")))
        return QIcon(QStringLiteral("icons/icon.png"));
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/corvane-%1.png").arg(size), QSize(size, size));
    return icon;
}

MainWindow::MainWindow(const QString& base_dir, QWidget* parent)
    : QMainWindow(parent),
      config(std::make_unique<ConfigManager>(QDir(base_or_default(base_dir)).filePath(QStringLiteral("config.json")))),
      language_manager(std::make_unique<LanguageManager>()), theme_manager(std::make_unique<ThemeManager>()),
      ui_manager(std::make_unique<UIManager>(*this)),
      file_manager(
          std::make_unique<FileManager>(*this, QDir(base_or_default(base_dir)).filePath(QStringLiteral("presets")))),
      server_manager(std::make_unique<ServerManager>(*this)), dialogs(std::make_unique<QtDialogProvider>())
{
    // The language first, so the window is built, and its first log lines
    // written, in it.
    language_manager->apply(
        LanguageManager::choice_from_setting(config->get_text("language", LanguageManager::AUTOMATIC)));
    init_ui();
    update_language_menu();

    apply_theme(config->get_text("theme", QStringLiteral("auto")));
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
            &MainWindow::on_system_theme_changed);
#endif

    restore_geometry();
    restore_splitter_sizes();
    restore_zoom_level();
    update_presets_menu();
    _init_log_file();

    connect(server_manager->reconnect_timer, &QTimer::timeout, server_manager.get(), &ServerManager::check_connection);
    server_manager->reconnect_timer->start(2000);
}

MainWindow::~MainWindow()
{
    // Workers report into widgets: stop them while the widgets still exist.
    server_manager.reset();
    // Our translators go while every part of the window is still there to
    // hear of it.
    language_manager.reset();
}

void MainWindow::init_ui()
{
    setWindowTitle(tr("Corvane Qt v%1").arg(QStringLiteral(CORVANE_VERSION)));
    setMinimumSize(900, 700);
    setWindowIcon(application_icon());

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);

    ui_manager->create_menu_bar();
    ui_manager->create_toolbar(layout);

    splitter = new CustomSplitter(Qt::Vertical, central);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setHandleWidth(10);
    connect(splitter, &QSplitter::splitterMoved, this, &MainWindow::update_splitter_handles);
    connect(splitter, &CustomSplitter::sizes_changed, this, &MainWindow::update_splitter_handles);

    splitter->addWidget(ui_manager->create_file_section());
    connect(file_tree, &ZoomableTreeWidget::space_pressed, this, [this] { file_manager->invert_selected_files(); });
    connect(file_tree->queue_model(), &QueueModel::marks_changed, this, &MainWindow::on_item_checked);
    splitter->addWidget(ui_manager->create_progress_section());
    splitter->addWidget(ui_manager->create_log_section());
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    splitter->setStretchFactor(2, 2);
    layout->addWidget(splitter);

    ui_manager->create_status_bar();
    setAcceptDrops(true);
}

// ---- activity log ------------------------------------------------------------

void MainWindow::log(const QString& level, const QString& message)
{
    struct Look
    {
        const char* colour;
        const char* icon;
    };
    static const QHash<QString, Look> looks{
        {QStringLiteral("debug"), {"#9E9E9E", "🔍"}},   {QStringLiteral("info"), {"#2196F3", "ℹ️"}},
        {QStringLiteral("success"), {"#4CAF50", "✓"}}, {QStringLiteral("warning"), {"#FF9800", "⚠"}},
        {QStringLiteral("error"), {"#F44336", "✗"}},
    };
    const Look look = looks.value(level, Look{"#000", ""});
    const QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    // File names reach the log: escaped, "Tom & Jerry <EU>.nsp" shows as written.
    log_text->append(
        QStringLiteral("<span style=\"color:%1;\">[%2] %3 %4</span>")
            .arg(QString::fromUtf8(look.colour), time, QString::fromUtf8(look.icon), message.toHtmlEscaped()));

    // One block per entry; past 1000 keep only the tail, as plain text.
    if (log_text->document()->blockCount() > 1000)
        log_text->setPlainText(last_code_points(log_text->toPlainText(), 5000));
}

void MainWindow::clear_log()
{
    log_text->clear();
}

void MainWindow::show_about()
{
    dialogs->about(this, tr("About"), about_text());
}

QString MainWindow::about_text()
{
    // The licences of what the program links ask to be named where a user
    // can see them. The markup stays out of the translated sentences.
    return QStringLiteral("<h2>Corvane Qt</h2><p>%1</p><p>%2</p><p>%3</p><p>%4</p>")
        .arg(tr("Version %1").arg(QStringLiteral(CORVANE_VERSION)),
             tr("Serves Nintendo Switch install files to DBI over USB or the network."),
             tr("Copyright 2026 Corvane Qt developers. Free software under the GNU General Public License, version 3 "
                "or later (GPL-3.0-or-later): you may share and change it under its terms; it comes with no "
                "warranty."),
             tr("Built with Qt %1 (LGPL-3.0), libusb (LGPL-2.1-or-later), Boost.Beast and Boost.Asio (BSL-1.0) and "
                "nlohmann/json (MIT).")
                 .arg(QLatin1String(qVersion())));
}

QString MainWindow::log_file_header(qint64 microseconds_since_epoch)
{
    const qint64 micros = ((microseconds_since_epoch % 1000000) + 1000000) % 1000000;
    const qint64 seconds = (microseconds_since_epoch - micros) / 1000000;
    QString stamp = QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (micros != 0)
        stamp += QStringLiteral(".%1").arg(micros, 6, 10, QLatin1Char('0'));
    return QStringLiteral("=== Log %1 ===").arg(stamp);
}

void MainWindow::_init_log_file()
{
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    QByteArray line = log_file_header(now.time_since_epoch().count()).toUtf8();
#ifdef Q_OS_WIN
    line += "\r\n";
#else
    line += "\n";
#endif
    // No log file is no reason to stop or to complain.
    QFile file(QStringLiteral("log.txt"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(line);
}

// ---- restoring state ---------------------------------------------------------

void MainWindow::restore_geometry()
{
    const QString value = config->get_text("window_geometry");
    if (value.isEmpty())
        return;
    const auto decoded = QByteArray::fromBase64Encoding(value.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded)
        restoreGeometry(*decoded);
}

void MainWindow::restore_splitter_sizes()
{
    // Anything but a non-empty list of whole numbers that fit is left alone.
    if (const auto sizes = config->get_sizes("splitter_sizes"))
        splitter->setSizes(*sizes);
}

void MainWindow::restore_zoom_level()
{
    // The stored level is applied as stored, also outside the wheel's range;
    // only the later wheel steps bring it back. A hand-edited number is bound
    // only where the font could no longer be made: a point size below 1, or
    // one so large that it overflows the font arithmetic or makes every glyph
    // a bitmap of many megabytes. A value of another kind keeps the default.
    constexpr qint64 largest_point_size = 1000;
    if (const auto level
        = config->get_integer("file_tree_zoom", std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()))
        file_tree->zoom_level = int(
            std::clamp<qint64>(*level, 1 - file_tree->base_font_size, largest_point_size - file_tree->base_font_size));
    file_tree->apply_zoom();
}

// ---- events ------------------------------------------------------------------

bool MainWindow::event(QEvent* event)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Without QStyleHints::colorSchemeChanged, a platform theme change shows
    // up only as these events.
    if (event->type() == QEvent::ThemeChange || event->type() == QEvent::ApplicationPaletteChange)
        on_system_theme_changed();
#endif
    return QMainWindow::event(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Created once, at the first show; one whose set-up failed is kept too,
    // so later shows do not try again.
    if (!taskbar_manager && taskbar_progress_supported())
        taskbar_manager = std::make_unique<TaskbarManager>(windowHandle());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (server_manager->usb_handler && server_manager->usb_handler->is_running) {
        const auto answer = dialogs->question(this, tr("Confirm"), tr("Server running. Exit?"));
        if (answer == QMessageBox::No || answer == QMessageBox::Escape || answer == QMessageBox::NoButton) {
            event->ignore();
            return;
        }
    }
    shut_down();
    event->accept();
}

void MainWindow::set_server_caption(std::function<QString()> caption)
{
    m_server_caption = std::move(caption);
    const QString words = m_server_caption();
    server_label->setText(words);
    // The button shows a glyph: its tooltip and its name for screen readers
    // carry the caption's words.
    start_server_btn->setToolTip(words);
    start_server_btn->setAccessibleName(words);
}

void MainWindow::show_text(QLabel* label, std::function<QString()> make)
{
    LiveText& live = m_live_texts[label];
    live.make = std::move(make);
    live.shown = live.make();
    label->setText(live.shown);
}

// ---- language ------------------------------------------------------------------

void MainWindow::set_language(const QString& choice)
{
    const QString kept = LanguageManager::choice_from_setting(choice);
    config->set("language", kept.toStdString());
    language_manager->apply(kept);
    // Qt announces only translators that hold something; an unfinished
    // catalogue holds nothing, and English needs none.
    retranslate();
}

void MainWindow::update_language_menu()
{
    const QString choice
        = LanguageManager::choice_from_setting(config->get_text("language", LanguageManager::AUTOMATIC));
    for (QAction* action : language_actions->actions())
        action->setChecked(action->data().toString() == choice);
}

// The queue's widths are made for English; a language whose status words
// or Status title need more room gets it, so that none is cut short.
void MainWindow::fit_status_column()
{
    constexpr int column = QueueTable::STATUS_COLUMN;
    constexpr int english_width = 80;
    int width = english_width;
    if (language_manager && language_manager->language() != LanguageManager::ENGLISH) {
        // The cell's margins and the focus frame around the text.
        const int padding = 2 * file_tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, file_tree) + 8;
        width = std::max(width, file_tree->header()->sectionSizeHint(column));
        for (const quint8 status : {QueueTable::QUEUED, QueueTable::PROCESS, QueueTable::DONE, QueueTable::FAILED})
            width = std::max(width,
                             file_tree->fontMetrics().horizontalAdvance(QueueModel::status_text(status)) + padding);
    }
    if (file_tree->columnWidth(column) != width)
        file_tree->setColumnWidth(column, width);
}

void MainWindow::retranslate()
{
    if (!ui_manager || !file_tree)
        return;
    setWindowTitle(tr("Corvane Qt v%1").arg(QStringLiteral(CORVANE_VERSION)));
    ui_manager->retranslate();
    file_tree->queue_model()->retranslate();
    fit_status_column();
    for (auto live = m_live_texts.begin(); live != m_live_texts.end();) {
        QLabel* label = live.key();
        if (label->text() != live->shown) {
            live = m_live_texts.erase(live);
            continue;
        }
        live->shown = live->make();
        label->setText(live->shown);
        ++live;
    }
    if (m_server_caption)
        set_server_caption(m_server_caption);
    update_language_menu();
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::shut_down()
{
    if (server_manager->usb_handler && server_manager->usb_handler->is_running)
        server_manager->stop_usb_server();
    if (server_manager->http_handler && server_manager->http_handler->is_running)
        server_manager->stop_http_server();

    config->set("window_geometry", saveGeometry().toBase64().toStdString());
    nlohmann::ordered_json sizes = nlohmann::ordered_json::array();
    for (const int size : splitter->sizes())
        sizes.push_back(size);
    config->set("splitter_sizes", sizes);
    config->set("file_tree_zoom", file_tree->zoom_level);
    config->save();
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        file_manager->invert_selected_files();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    QStringList paths;
    for (const QUrl& url : urls)
        paths.append(url.toLocalFile());
    if (paths.size() == 1 && file_extension(paths.first()).toLower() == QLatin1String(".dbi")) {
        file_manager->load_preset(paths.first());
        return;
    }
    file_manager->take_in_async(paths, IntakeKind::handed, [this](int count) {
        if (count > 0)
            log(QStringLiteral("info"), tr("Dropped %n files", nullptr, count));
    });
}

// ---- forwarding slots ----------------------------------------------------------

void MainWindow::add_files()
{
    file_manager->add_files();
}

void MainWindow::add_folder()
{
    file_manager->add_folder();
}

void MainWindow::clear_file_list()
{
    file_manager->clear_file_list();
}

void MainWindow::save_file_list_as_batch()
{
    file_manager->save_file_list_as_batch();
}

void MainWindow::save_preset()
{
    file_manager->save_preset();
}

void MainWindow::load_preset()
{
    file_manager->load_preset();
}

void MainWindow::delete_preset()
{
    file_manager->delete_preset();
}

void MainWindow::toggle_server()
{
    server_manager->toggle_server();
}

// ---- queue slots -----------------------------------------------------------------

void MainWindow::handle_external_files(const QString& message)
{
    QStringList lines = message.trimmed().split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    if (lines.size() == 1 && file_extension(lines.first()).toLower() == QLatin1String(".dbi")
        && QFileInfo::exists(lines.first())) {
        file_manager->load_preset(lines.first());
        bring_forward();
        return;
    }
    file_manager->take_in_async(lines, IntakeKind::handed, [this](int count) {
        if (count > 0) {
            log(QStringLiteral("info"), tr("External: Added %n files", nullptr, count));
            bring_forward();
        }
    });
}

void MainWindow::bring_forward()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    activateWindow();
    raise();
}

void MainWindow::on_search_text_changed(const QString& text)
{
    search_clear_btn->setVisible(!text.isEmpty());
    file_manager->filter_files(text);
}

void MainWindow::clear_search()
{
    search_box->clear();
    file_manager->filter_files(QString());
}

void MainWindow::on_header_checkbox_changed(int state)
{
    if (_updating_header_checkbox)
        return;
    // Rows that change report it once for the batch; when none changes (a
    // first click from all clear) nothing sets the box back.
    file_manager->set_all_checked(state == Qt::Checked);
    file_manager->update_count_label();
}

void MainWindow::on_item_checked()
{
    _updating_header_checkbox = true;
    const int rows = file_manager->row_count();
    const int checked = file_tree->queue_model()->table().checked_count();
    header_checkbox->setCheckState(checked == 0 ? Qt::Unchecked : checked == rows ? Qt::Checked : Qt::PartiallyChecked);
    _updating_header_checkbox = false;
    file_manager->update_count_label();
}

void MainWindow::show_context_menu(const QPoint& position)
{
    QMenu menu(this);
    connect(menu.addAction(tr("Remove Selected")), &QAction::triggered, this, &MainWindow::remove_selected_files);
    menu.exec(file_tree->viewport()->mapToGlobal(position));
}

void MainWindow::remove_selected_files()
{
    const std::vector<int> rows = file_tree->selected_rows();
    if (rows.empty())
        return;
    QueueModel* model = file_tree->queue_model();
    QSet<QString> names;
    QSet<QString> paths;
    names.reserve(qsizetype(rows.size()));
    for (const int row : rows) {
        names.insert(model->table().at(row).name);
        paths.insert(model->table().at(row).path);
    }
    // Both in one pass: one at a time costs a pass over the queue per row.
    // The selection goes first, as its rows are the ones that go: the view
    // then has no selected rows to carry through the change.
    file_tree->selectionModel()->clearSelection();
    file_manager->file_list.remove(names);
    model->remove_rows(rows);
    file_manager->forget_checks(paths);
    file_manager->update_count_label();
    on_item_checked();
}

void MainWindow::update_presets_menu()
{
    if (!presets_menu)
        return;
    const QAction* keep = manage_presets_menu->menuAction();
    const QList<QAction*> actions = presets_menu->actions();
    for (QAction* action : actions) {
        if (action != keep) {
            presets_menu->removeAction(action);
            delete action;
        }
    }
    for (const PresetListing& preset : list_presets(file_manager->presets_dir)) {
        const QString path = preset.path;
        // A "&" in a name would turn into a shortcut mark.
        auto* action = presets_menu->addAction(QString(preset.label).replace(QLatin1Char('&'), QLatin1String("&&")));
        connect(action, &QAction::triggered, this, [this, path] { file_manager->load_preset(path); });
    }
}

bool MainWindow::http_mode() const
{
    return mode_combo->currentData().toString() == HTTP_MODE;
}

void MainWindow::on_mode_changed(int /*index*/)
{
    const bool http = http_mode();
    set_server_caption([http] { return ServerManager::start_caption(http); });
    show_text(connection_status, http ? &ServerManager::http_mode_text : &ServerManager::not_connected_text);
}

// ---- appearance ----------------------------------------------------------------

void MainWindow::apply_theme(const QString& mode)
{
    config->set("theme", mode.toStdString());
    const QString target = mode == QLatin1String("auto") ? theme_manager->get_system_theme() : mode;
    setStyleSheet(theme_manager->get_theme(target));
    if (progress_delegate) {
        progress_delegate->set_theme_color(target == QLatin1String("dark") ? QStringLiteral("#2196F3")
                                                                           : QStringLiteral("#4CAF50"));
        file_tree->viewport()->update();
    }
    // A sentence per theme, as languages inflect its name; a hand-edited
    // name is told as it stands.
    if (mode == QLatin1String("light"))
        log(QStringLiteral("info"), tr("Applied light theme"));
    else if (mode == QLatin1String("dark"))
        log(QStringLiteral("info"), tr("Applied dark theme"));
    else if (mode != QLatin1String("auto"))
        log(QStringLiteral("info"), tr("Applied %1 theme").arg(mode));
}

void MainWindow::on_system_theme_changed()
{
    if (config->get_text("theme") == QLatin1String("auto"))
        apply_theme(QStringLiteral("auto"));
}

void MainWindow::update_splitter_handles()
{
    mark_collapsed_handles(splitter);
}
