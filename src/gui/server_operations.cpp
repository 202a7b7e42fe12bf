// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/server_operations.h"

#include "gui/file_operations.h"
#include "gui/main_window.h"
#include "gui/taskbar_manager.h"
#include "gui/widgets.h"
#include "transfer/config_manager.h"
#include "transfer/http/http_handler.h"
#include "transfer/http/network_source.h"
#include "transfer/session_progress.h"
#include "transfer/translation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// One refresh of a 60 Hz screen: reports that come faster are drawn as one.
constexpr int PROGRESS_REFRESH_MS = 16;

const QString STOPPED_LOOK = QStringLiteral("QPushButton { background-color: #4CAF50; color: white; font-size: 32px; } "
                                            "QPushButton:hover:enabled { background-color: #45a049; } "
                                            "QPushButton:disabled { background-color: #BDBDBD; }");
const QString RUNNING_LOOK = QStringLiteral("QPushButton { background-color: #f44336; color: white; font-size: 32px; } "
                                            "QPushButton:hover { background-color: #da190b; }");

// A bar emptied for a new session or after one shows its plain percentage,
// not the text of the last report ("100% (…)" over an empty bar).
void empty_bar(QProgressBar* bar)
{
    bar->setValue(0);
    bar->setFormat(QStringLiteral("%p%"));
}

} // namespace

ServerManager::ServerManager(MainWindow& window) : main_window(window), reconnect_timer(new QTimer(this))
{
    m_progress_timer.setSingleShot(true);
    m_progress_timer.setInterval(PROGRESS_REFRESH_MS);
    connect(&m_progress_timer, &QTimer::timeout, this, &ServerManager::show_pending_progress);
}

ServerManager::~ServerManager()
{
    // A worker still running when the window goes away is stopped here, so
    // its thread never outlives the objects it reports to.
    if (usb_handler)
        usb_handler->stop();
    if (http_handler && http_handler->is_running)
        http_handler->stop();
}

QString ServerManager::start_caption(bool http)
{
    return http ? tr("Start HTTP") : tr("Start USB");
}

QString ServerManager::not_connected_text()
{
    return QStringLiteral("🔴 ") + tr("Not connected");
}

QString ServerManager::http_mode_text()
{
    return QStringLiteral("🌐 ") + tr("HTTP Mode");
}

QString ServerManager::no_transfer_text()
{
    return tr("No transfer in progress");
}

QString ServerManager::idle_files_text(int count)
{
    //: The overall count before the console has asked for a file: none of %n done.
    return tr("0 / %n files", nullptr, count);
}

QString ServerManager::idle_eta_text()
{
    return tr("ETA: --:--:--");
}

QString ServerManager::idle_speed_text()
{
    return tr("Speed: 0 MB/s");
}

bool ServerManager::session_running() const
{
    return (usb_handler && usb_handler->is_running) || (http_handler && http_handler->is_running);
}

// ---- session control ---------------------------------------------------------

void ServerManager::toggle_server()
{
    const bool usb_mode = !main_window.http_mode();
    if (!session_running()) {
        if (usb_mode)
            start_usb_server();
        else
            start_http_server();
        return;
    }
    const auto answer = main_window.dialogs->question(&main_window, tr("Stop Server"), tr("Stop the current server?"));
    if (answer != QMessageBox::Yes)
        return;
    if (usb_mode)
        stop_usb_server();
    else
        stop_http_server();
}

FileList ServerManager::get_checked_files() const
{
    const FileManager& files = *main_window.file_manager;
    FileList snapshot;
    for (const QString& name : files.checked_names_in_table_order())
        snapshot.insert(name, files.file_list.value(name));
    return snapshot;
}

void ServerManager::_reset_ui_for_start()
{
    m_pending_progress.reset();
    m_progress_timer.stop();
    transfer_stats.completed_files = 0;
    transfer_stats.skipped_files = 0;
    completed_files_set.clear();
    current_processing_file.reset();

    main_window.progress_delegate->clear_all();
    main_window.file_manager->mark_all_queued();

    empty_bar(main_window.current_progress);
    empty_bar(main_window.overall_progress);
    main_window.show_text(main_window.speed_label, &ServerManager::idle_speed_text);
    main_window.show_text(main_window.eta_label, &ServerManager::idle_eta_text);
    main_window.show_text(main_window.current_file_label, [] { return tr("Waiting for Switch..."); });
}

void ServerManager::start_usb_server()
{
    const FileList snapshot = get_checked_files();
    if (snapshot.isEmpty()) {
        main_window.log(LogLevel::warning, tr("No files selected!"));
        return;
    }
    if (!serve_damaged_files(snapshot))
        return;

    _reset_ui_for_start();
    main_window.file_manager->dim_unchecked_items();
    main_window.file_tree->sortByColumn(3, main_window.file_tree->header()->sortIndicatorOrder());
    main_window.log(LogLevel::info, tr("Starting USB server with %n files", nullptr, int(snapshot.size())));
    if (main_window.taskbar_manager) {
        main_window.taskbar_manager->show_progress();
        main_window.taskbar_manager->set_progress_value(0);
    }

    // A worker held from an earlier session has ended; it goes now.
    if (usb_handler)
        usb_handler->stop();
    auto handler = std::make_shared<USBHandler>(snapshot, usb_backend, usb_timing);
    usb_handler = handler;
    m_usb_status = ConnectionStatus::DISCONNECTED;
    m_ending_session = false;

    // Reports of a worker that has since been replaced or stopped are still
    // queued for delivery; only the held worker's reach the display.
    const USBHandler* worker = handler.get();
    const auto current = [this, worker] { return usb_handler.get() == worker && !m_ending_session; };
    connect(worker, &USBHandler::connection_changed, this, [this, current](ConnectionStatus status) {
        if (current())
            on_connection_changed(status);
    });
    connect(worker, &USBHandler::log_message, &main_window, &MainWindow::log);
    connect(worker, &USBHandler::progress_updated, this, [this, current](const ProgressReport& report) {
        if (current())
            on_progress_updated(report);
    });
    connect(worker, &USBHandler::file_progress, this, [this, current](const QString& name, int percent) {
        if (current())
            on_file_progress(name, percent);
    });
    connect(worker, &USBHandler::transfer_complete, this, [this, current](const QString& name) {
        if (current())
            on_transfer_complete(name);
    });
    connect(worker, &USBHandler::file_skipped, this, [this, current](const QString& name, qint64 size) {
        if (current())
            on_file_skipped(name, size);
    });
    connect(worker, &USBHandler::transfer_reset, this, [this, current] {
        if (current())
            on_transfer_reset();
    });
    connect(worker, &USBHandler::all_transfers_complete, this, [this, current] {
        if (current())
            on_all_transfers_complete();
    });
    connect(worker, &QThread::finished, this, [this, current, worker] {
        if (current())
            on_usb_worker_finished(worker);
    });

    usb_handler->start();
    _set_server_ui_state(true);
    transfer_stats.start_time = now();
    main_window.show_text(main_window.overall_label, [count = int(snapshot.size())] { return idle_files_text(count); });
}

bool ServerManager::serve_damaged_files(const FileList& snapshot)
{
    const int damaged = main_window.file_manager->damaged_count(snapshot);
    if (damaged == 0)
        return true;
    // English says "file" only for one; other languages inflect the plural
    // message by its count.
    QString text;
    if (damaged == 1)
        text = tr("1 checked file looks damaged. Serve it anyway?");
    else
        //: Two or more files; one file has a message of its own.
        text = tr("%n checked files look damaged. Serve them anyway?", nullptr, damaged);
    return main_window.dialogs->question(&main_window, tr("Damaged Files"), text) == QMessageBox::Yes;
}

void ServerManager::stop_usb_server()
{
    m_ending_session = true;
    if (usb_handler) {
        usb_handler->stop();
        usb_handler.reset();
        // Lines the worker wrote before it ended are still queued: they come
        // before the line that says it stopped.
        QCoreApplication::sendPostedEvents(&main_window, QEvent::MetaCall);
    }
    m_pending_progress.reset();
    m_progress_timer.stop();
    _set_server_ui_state(false);
    main_window.file_manager->reset_items_visuals();
    if (main_window.taskbar_manager)
        main_window.taskbar_manager->hide_progress();
    main_window.log(LogLevel::info, tr("USB Server stopped"));
    main_window.show_text(main_window.current_file_label, [] { return tr("Server stopped"); });
}

void ServerManager::start_http_server()
{
    const FileList snapshot = get_checked_files();
    if (snapshot.isEmpty()) {
        main_window.log(LogLevel::warning, tr("No files selected!"));
        return;
    }
    if (!serve_damaged_files(snapshot))
        return;

    _reset_ui_for_start();
    main_window.file_manager->dim_unchecked_items();
    main_window.file_tree->sortByColumn(3, main_window.file_tree->header()->sortIndicatorOrder());
    const quint16 port
        = quint16(main_window.config->get_integer("http_port", 1, 65535).value_or(HTTPHandler::DEFAULT_PORT));
    main_window.log(LogLevel::info,
                    tr("Starting HTTP server with %n files on port %1", nullptr, int(snapshot.size())).arg(port));
    if (main_window.taskbar_manager) {
        main_window.taskbar_manager->show_progress();
        main_window.taskbar_manager->set_progress_value(0);
    }

    // A worker held from an earlier session has ended (its listener failed)
    // or is still starting; it goes now.
    if (http_handler) {
        m_ending_http_session = true;
        http_handler->stop();
        http_handler.reset();
    }
    const std::shared_ptr<HTTPHandler> handler = HTTPHandler::create(snapshot, port, http_limits);
    http_handler = handler;
    m_ending_http_session = false;

    // Reports of a worker that has since been replaced or stopped are still
    // queued for delivery, and downloads outlive a stop: only the held,
    // running session's reports reach the display.
    const HTTPHandler* worker = handler.get();
    const auto current = [this, worker] { return http_handler.get() == worker && !m_ending_http_session; };
    connect(worker, &HTTPHandler::log_message, &main_window, &MainWindow::log);
    connect(worker, &HTTPHandler::server_started, this, [this, current](const QString& address, int bound_port) {
        if (current())
            on_http_server_started(address, bound_port);
    });
    connect(worker, &HTTPHandler::server_stopped, this, &ServerManager::on_http_server_stopped);
    connect(worker, &HTTPHandler::progress_updated, this, [this, current](const ProgressReport& report) {
        if (current())
            on_progress_updated(report);
    });
    connect(worker, &HTTPHandler::file_progress, this, [this, current](const QString& name, int percent) {
        if (current())
            on_file_progress(name, percent);
    });
    connect(worker, &HTTPHandler::transfer_complete, this, [this, current](const QString& name) {
        if (current())
            on_transfer_complete(name);
    });
    connect(worker, &HTTPHandler::transfer_failed, this, [this, current](const QString& name) {
        if (current())
            on_transfer_failed(name);
    });
    connect(worker, &QThread::finished, this, [this, current] {
        if (current())
            on_http_worker_failed();
    });

    // The running look comes once the listener is bound; until then the
    // button waits, so a second press cannot start a second listener.
    main_window.start_server_btn->setEnabled(false);
    handler->start();
    transfer_stats.start_time = now();
    main_window.show_text(main_window.overall_label, [count = int(snapshot.size())] { return idle_files_text(count); });
}

void ServerManager::on_http_server_started(const QString& address, int port)
{
    main_window.start_server_btn->setEnabled(true);
    _set_server_ui_state(true);
    // A console cannot use the loopback address: say so rather than show it.
    const bool reachable = reachable_address(address);
    main_window.show_text(main_window.ip_label, [reachable, address, port] {
        return reachable ? server_url(address, port) : tr("No network address (port %1)").arg(port);
    });
    main_window.ip_label->show();
    for (const QString& line : server_started_lines(address, port))
        main_window.log(reachable ? LogLevel::info : LogLevel::warning, line);
}

void ServerManager::on_http_server_stopped()
{
    main_window.ip_label->hide();
}

void ServerManager::on_http_worker_failed()
{
    // The handler has logged why ("HTTP Server crashed: ..."); the window
    // returns to the stopped look with that line in view.
    show_pending_progress();
    main_window.start_server_btn->setEnabled(true);
    main_window.ip_label->hide();
    _set_server_ui_state(false);
    main_window.file_manager->reset_items_visuals();
    if (main_window.taskbar_manager)
        main_window.taskbar_manager->hide_progress();
}

void ServerManager::stop_http_server()
{
    m_ending_http_session = true;
    if (http_handler) {
        http_handler->stop();
        http_handler.reset();
        QCoreApplication::sendPostedEvents(&main_window, QEvent::MetaCall);
    }
    m_pending_progress.reset();
    m_progress_timer.stop();
    main_window.start_server_btn->setEnabled(true);
    main_window.ip_label->hide();
    _set_server_ui_state(false);
    main_window.file_manager->reset_items_visuals();
    if (main_window.taskbar_manager)
        main_window.taskbar_manager->hide_progress();
    // As a USB session's end is told: the log and the panel say it stopped.
    main_window.log(LogLevel::info, tr("HTTP Server stopped"));
    main_window.show_text(main_window.current_file_label, [] { return tr("Server stopped"); });
}

void ServerManager::_set_server_ui_state(bool running)
{
    if (running) {
        main_window.start_server_btn->setText(QStringLiteral("⏹"));
        main_window.start_server_btn->setStyleSheet(RUNNING_LOOK);
        main_window.set_server_caption([] { return tr("Stop Server"); });
    } else {
        main_window.start_server_btn->setText(QStringLiteral("▶"));
        main_window.start_server_btn->setStyleSheet(STOPPED_LOOK);
        const bool http = main_window.http_mode();
        main_window.set_server_caption([http] { return start_caption(http); });
    }
    main_window.mode_combo->setEnabled(!running);
    main_window.add_files_btn->setEnabled(!running);
    main_window.clear_list_btn->setEnabled(!running);
}

void ServerManager::check_connection()
{
    if (!main_window.http_mode() && !usb_handler && main_window.file_manager->row_count() > 0)
        main_window.start_server_btn->setEnabled(true);
}

void ServerManager::on_connection_changed(ConnectionStatus status)
{
    m_usb_status = status;
    switch (status) {
    case ConnectionStatus::CONNECTED:
        main_window.show_text(main_window.connection_status, [] { return QStringLiteral("🟢 ") + tr("Connected"); });
        break;
    case ConnectionStatus::CONNECTING:
        main_window.show_text(main_window.connection_status,
                              [] { return QStringLiteral("🟡 ") + tr("Connecting..."); });
        break;
    case ConnectionStatus::DISCONNECTED:
        main_window.show_text(main_window.connection_status, &ServerManager::not_connected_text);
        if (usb_handler && !usb_handler->is_running)
            _set_server_ui_state(false);
        break;
    }
}

void ServerManager::on_usb_worker_finished(const SessionWorker* worker)
{
    if (usb_handler.get() != worker)
        return;
    // The worker reports DISCONNECTED before it clears its flag, so after a
    // failed connect the look may still be running here. A worker that ended
    // while connected (a command loop error) has said why in the log; the
    // line below tells that the session is over and the next press starts one.
    show_pending_progress();
    _set_server_ui_state(false);
    if (m_usb_status != ConnectionStatus::DISCONNECTED)
        main_window.log(LogLevel::warning, tr("USB Server stopped unexpectedly"));
}

// ---- progress display ----------------------------------------------------------

void ServerManager::on_progress_updated(const ProgressReport& report)
{
    // The row's status changes at once and in order with the other
    // notifications; the texts and bars follow at the next refresh.
    if (current_processing_file != report.file_name) {
        current_processing_file = report.file_name;
        main_window.file_manager->update_file_status(report.file_name, QStringLiteral("process"));
    }
    m_pending_progress = report;
    if (!m_progress_timer.isActive())
        m_progress_timer.start();
}

void ServerManager::show_pending_progress()
{
    m_progress_timer.stop();
    if (!m_pending_progress)
        return;
    const ProgressReport report = *m_pending_progress;
    m_pending_progress.reset();

    main_window.show_text(main_window.current_file_label, [name = report.file_name] { return name; });
    if (const auto current = current_figures(report)) {
        main_window.current_progress->setFormat(current->bar_text);
        main_window.current_progress->setValue(current->bar_value);
    }
    main_window.show_text(main_window.speed_label, [speed = report.speed_mb_s] { return speed_text(speed); });

    // The texts are made again from the report when the language changes.
    const int completed = transfer_stats.completed_files + transfer_stats.skipped_files;
    const OverallFigures overall = overall_figures(report, completed);
    if (overall.percent) {
        main_window.overall_progress->setValue(overall.bar_value);
        main_window.overall_progress->setFormat(overall.bar_text);
        if (main_window.taskbar_manager)
            main_window.taskbar_manager->set_progress_value(overall.bar_value);
    }
    main_window.show_text(main_window.overall_label,
                          [report, completed] { return overall_figures(report, completed).files_text; });
    if (transfer_stats.start_time)
        main_window.show_text(main_window.session_time_label,
                              [seconds = session_seconds()] { return session_time_text(seconds); });
    if (overall.eta_text)
        main_window.show_text(main_window.eta_label, [report, completed] {
            return overall_figures(report, completed).eta_text.value_or(QString());
        });
}

void ServerManager::on_file_progress(const QString& name, int percent)
{
    main_window.progress_delegate->set_progress(name, percent);
    main_window.file_tree->viewport()->update();
}

void ServerManager::on_transfer_complete(const QString& name)
{
    show_pending_progress();
    if (completed_files_set.contains(name))
        return;
    completed_files_set.insert(name);
    ++transfer_stats.completed_files;
    main_window.file_manager->update_file_status(name, QStringLiteral("done"));
    main_window.progress_delegate->set_progress(name, 100);
    // Clearing the mark moves the header box and the counter with it.
    main_window.file_manager->set_checked(name, false);
}

void ServerManager::on_transfer_failed(const QString& name)
{
    show_pending_progress();
    // A file the console already has stays Done; a later download that
    // completes turns a Failed row Done.
    if (completed_files_set.contains(name))
        return;
    main_window.file_manager->update_file_status(name, QStringLiteral("failed"));
}

void ServerManager::on_file_skipped(const QString& name, qint64 /*size*/)
{
    show_pending_progress();
    ++transfer_stats.skipped_files;
    main_window.file_manager->update_file_status(name, QStringLiteral("failed"));
    main_window.progress_delegate->mark_skipped(name);
    main_window.log(LogLevel::warning, tr("Skipped: %1").arg(name));
}

void ServerManager::on_transfer_reset()
{
    show_pending_progress();
    main_window.log(LogLevel::info, tr("Switch reset sequence."));
    _reset_ui_for_start();
    main_window.file_manager->dim_unchecked_items();
}

void ServerManager::on_all_transfers_complete()
{
    show_pending_progress();
    // The worker ends right after this notification; its end is no surprise.
    m_ending_session = true;
    main_window.log(LogLevel::success, tr("All transfers complete!"));
    main_window.current_progress->setValue(100);
    main_window.overall_progress->setValue(100);
    main_window.show_text(main_window.eta_label, [] { return ActivityText::tr("ETA: Done"); });
    //: The progress panel once DBI has ended the session.
    main_window.show_text(main_window.current_file_label, [] { return tr("Done"); });
    if (main_window.taskbar_manager)
        main_window.taskbar_manager->hide_progress();

    const qint64 seconds = transfer_stats.start_time ? session_seconds() : 0;
    main_window.dialogs->information(&main_window, tr("Complete"),
                                     session_summary_text(tr("Session Complete!"), transfer_stats.completed_files,
                                                          transfer_stats.skipped_files, seconds));

    // Released only once their threads have ended.
    if (usb_handler) {
        usb_handler->wait();
        usb_handler.reset();
    }
    if (http_handler) {
        http_handler->stop();
        http_handler.reset();
    }
    _set_server_ui_state(false);
    main_window.file_manager->reset_items_visuals();
    empty_bar(main_window.current_progress);
    empty_bar(main_window.overall_progress);
    main_window.show_text(main_window.current_file_label, &ServerManager::no_transfer_text);
    main_window.show_text(main_window.overall_label, [] { return idle_files_text(0); });
}

qint64 ServerManager::session_seconds() const
{
    return transfer_stats.start_time ? transfer_stats.start_time->secsTo(now()) : 0;
}
