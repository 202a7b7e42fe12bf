#pragma once

#include "transfer/session_worker.h"
#include "transfer/transfer_types.h"

#include <QObject>
#include <QTimer>

#include <memory>

class MainWindow;

// Starts and stops serving sessions from the window and shows their state.
class ServerManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ServerManager)

public:
    explicit ServerManager(MainWindow& main_window);
    ~ServerManager() override;

    void toggle_server();
    void start_usb_server();
    void stop_usb_server();
    void start_http_server();
    void stop_http_server();
    void _set_server_ui_state(bool running);
    void check_connection();
    void on_connection_changed(ConnectionStatus status);

    // Whether a held worker runs.
    bool session_running() const;

    MainWindow& main_window;
    // Shared so that connection threads of an HTTP session can keep theirs
    // alive past the moment the window lets go of it.
    std::shared_ptr<SessionWorker> usb_handler;
    std::shared_ptr<SessionWorker> http_handler;
    QTimer* reconnect_timer = nullptr; // child of this manager

private:
    // Stops and drops a held worker and returns the window to its stopped look.
    void end_session(std::shared_ptr<SessionWorker>& worker);
};
