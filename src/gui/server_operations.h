// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/file_list.h"
#include "transfer/http/http_server.h"
#include "transfer/transfer_types.h"
#include "transfer/usb/usb_handler.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class MainWindow;
class SessionWorker;

// Starts and stops serving sessions from the window and turns the workers'
// reports into the progress display.
class ServerManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServerManager)

public:
    explicit ServerManager(MainWindow& main_window);
    ~ServerManager() override;

    // Session control.
    void toggle_server();
    FileList get_checked_files() const;
    void _reset_ui_for_start();
    void start_usb_server();
    void stop_usb_server();
    void start_http_server();
    void stop_http_server();
    void _set_server_ui_state(bool running);
    void check_connection();
    void on_connection_changed(ConnectionStatus status);
    void on_http_server_started(const QString& address, int port);
    void on_http_server_stopped();

    // The progress display.
    void on_progress_updated(const ProgressReport& report);
    void on_file_progress(const QString& name, int percent);
    void on_transfer_complete(const QString& name);
    // Asks once whether to serve checked files that look damaged; true when
    // there are none or the user says so.
    bool serve_damaged_files(const FileList& snapshot);
    // A download of an HTTP session failed after it began.
    void on_transfer_failed(const QString& name);
    void on_file_skipped(const QString& name, qint64 size);
    void on_transfer_reset();
    void on_all_transfers_complete();

    // Whether a held worker runs.
    bool session_running() const;

    // Texts of the window that the sessions change, also its first ones.
    static QString start_caption(bool http); // "Start HTTP" / "Start USB"
    static QString not_connected_text();
    static QString http_mode_text();
    static QString no_transfer_text();
    static QString idle_files_text(int count); // "0 / 3 files"
    static QString idle_eta_text();
    static QString idle_speed_text();

    struct TransferStats
    {
        int completed_files = 0;
        int skipped_files = 0;
        std::optional<QDateTime> start_time;
    };

    MainWindow& main_window;
    // Shared so that connection threads of an HTTP session can keep theirs
    // alive past the moment the window lets go of it.
    std::shared_ptr<SessionWorker> usb_handler;
    std::shared_ptr<SessionWorker> http_handler;
    TransferStats transfer_stats;
    QSet<QString> completed_files_set;
    std::optional<QString> current_processing_file;
    QTimer* reconnect_timer = nullptr; // child of this manager

    // What a USB session runs on: null means the console through libusb.
    // Tests give a fake console and short connect waits.
    std::shared_ptr<UsbBackend> usb_backend;
    USBHandler::Timing usb_timing;
    // What one HTTP client may cost; tests shorten the time limits.
    HttpLimits http_limits;
    // The local wall clock of the session time; replaced by tests.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

private:
    // Reports arrive once per write of up to 1 MiB, far faster than a screen
    // refreshes on a fast link: the texts and bars of the latest one are drawn
    // at most once per refresh, and always before any other notification is
    // shown, so the display ends up exactly as if each had been drawn.
    void show_pending_progress();
    void on_usb_worker_finished(const SessionWorker* worker);
    // The HTTP worker ended without being stopped: its listener failed.
    void on_http_worker_failed();
    qint64 session_seconds() const;

    std::optional<ProgressReport> m_pending_progress;
    QTimer m_progress_timer;
    // The last connection state the held USB worker reported.
    ConnectionStatus m_usb_status = ConnectionStatus::DISCONNECTED;
    // Set while the window itself ends the session, so the worker's end is
    // not reported as unexpected.
    bool m_ending_session = false;
    bool m_ending_http_session = false;
};
