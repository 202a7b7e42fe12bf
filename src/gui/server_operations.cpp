#include "gui/server_operations.h"

#include "gui/file_operations.h"
#include "gui/main_window.h"
#include "gui/taskbar_manager.h"
#include "gui/widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

ServerManager::ServerManager(MainWindow& window) : main_window(window), reconnect_timer(new QTimer(this)) { }

ServerManager::~ServerManager()
{
    // A worker still running when the window goes away is stopped here, so
    // its thread never outlives the objects it reports to.
    if (usb_handler && usb_handler->is_running)
        usb_handler->stop();
    if (http_handler && http_handler->is_running)
        http_handler->stop();
}

bool ServerManager::session_running() const
{
    return (usb_handler && usb_handler->is_running) || (http_handler && http_handler->is_running);
}

void ServerManager::toggle_server()
{
    const bool usb_mode = main_window.mode_combo->currentText().contains(QLatin1String("USB"));
    if (!session_running()) {
        if (usb_mode)
            start_usb_server();
        else
            start_http_server();
        return;
    }
    const auto answer = main_window.dialogs->question(&main_window, QStringLiteral("Stop Server"),
                                                      QStringLiteral("Stop the current server?"));
    if (answer != QMessageBox::Yes)
        return;
    if (usb_mode)
        stop_usb_server();
    else
        stop_http_server();
}

// The USB session worker lands with its own change; until then the start
// button starts nothing and says nothing.
void ServerManager::start_usb_server() { }

void ServerManager::stop_usb_server()
{
    end_session(usb_handler);
    main_window.log(QStringLiteral("info"), QStringLiteral("USB Server stopped"));
    main_window.current_file_label->setText(QStringLiteral("Server stopped"));
}

// Starting an HTTP session from the window is not built yet.
void ServerManager::start_http_server() { }

void ServerManager::stop_http_server()
{
    end_session(http_handler);
}

void ServerManager::end_session(std::shared_ptr<SessionWorker>& worker)
{
    if (worker) {
        worker->stop();
        worker.reset();
    }
    _set_server_ui_state(false);
    main_window.file_manager->reset_items_visuals();
    if (main_window.taskbar_manager)
        main_window.taskbar_manager->hide_progress();
}

void ServerManager::_set_server_ui_state(bool running)
{
    if (running) {
        main_window.start_server_btn->setText(QStringLiteral("⏹"));
        main_window.start_server_btn->setStyleSheet(
            QStringLiteral("QPushButton { background-color: #f44336; color: white; font-size: 32px; } "
                           "QPushButton:hover { background-color: #da190b; }"));
        main_window.server_label->setText(QStringLiteral("Stop Server"));
    } else {
        main_window.start_server_btn->setText(QStringLiteral("▶"));
        main_window.start_server_btn->setStyleSheet(
            QStringLiteral("QPushButton { background-color: #4CAF50; color: white; font-size: 32px; } "
                           "QPushButton:hover:enabled { background-color: #45a049; } "
                           "QPushButton:disabled { background-color: #BDBDBD; }"));
        const bool http = main_window.mode_combo->currentText().contains(QLatin1String("HTTP"));
        main_window.server_label->setText(http ? QStringLiteral("Start HTTP") : QStringLiteral("Start USB"));
    }
    main_window.mode_combo->setEnabled(!running);
    main_window.add_files_btn->setEnabled(!running);
    main_window.clear_list_btn->setEnabled(!running);
}

void ServerManager::check_connection()
{
    if (main_window.mode_combo->currentText().contains(QLatin1String("USB")) && !usb_handler
        && main_window.file_manager->row_count() > 0)
        main_window.start_server_btn->setEnabled(true);
}

void ServerManager::on_connection_changed(ConnectionStatus status)
{
    switch (status) {
    case ConnectionStatus::CONNECTED:
        main_window.connection_status->setText(QStringLiteral("🟢 Connected"));
        break;
    case ConnectionStatus::CONNECTING:
        main_window.connection_status->setText(QStringLiteral("🟡 Connecting..."));
        break;
    case ConnectionStatus::DISCONNECTED:
        main_window.connection_status->setText(QStringLiteral("🔴 Not connected"));
        if (usb_handler && !usb_handler->is_running)
            _set_server_ui_state(false);
        break;
    }
}
