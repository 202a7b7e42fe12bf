// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window.h"
#include "gui/single_instance.h"
#include "transfer/descriptor_limit.h"
#include "transfer/utility_functions.h"

#include <QApplication>
#include <QTimer>

#include <atomic>
#include <csignal>

namespace {

std::atomic_int g_quit_signal{0};

extern "C" void on_quit_signal(int signal_number)
{
    g_quit_signal.store(signal_number);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Corvane Qt"));
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    // Wayland compositors and docks match the window to corvane.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("corvane"));

    // A session holds a descriptor per connection, file and pipe.
    raise_descriptor_limit();

    SingleInstanceManager instance;
    // Qt has already taken out the options it handles itself.
    const QStringList args = QApplication::arguments().mid(1);
    if (!instance.try_start(args)) {
        print_console_line(SingleInstanceManager::ALREADY_RUNNING_MESSAGE);
        return 0;
    }

    MainWindow window;
    QObject::connect(&instance, &SingleInstanceManager::message_received, &window, &MainWindow::handle_external_files);
    if (!args.isEmpty())
        window.handle_external_files(args.join(QLatin1Char('\n')));
    window.show();
    QObject::connect(&app, &QApplication::aboutToQuit, &instance, &SingleInstanceManager::cleanup);

    // A logout, `kill` or Ctrl+C in the starting terminal ends the program the
    // way closing the window does, settings saved, without a question nobody
    // is there to answer. The handler only records the signal.
    std::signal(SIGINT, on_quit_signal);
    std::signal(SIGTERM, on_quit_signal);
    QTimer signal_poll;
    QObject::connect(&signal_poll, &QTimer::timeout, &window, [&window] {
        if (g_quit_signal.exchange(0) == 0)
            return;
        window.shut_down();
        QApplication::quit();
    });
    signal_poll.start(200);
    return app.exec();
}
