#include "gui/main_window.h"
#include "gui/single_instance.h"
#include "transfer/utility_functions.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setApplicationName(QStringLiteral("Corvane Qt"));
    QApplication::setOrganizationName(QStringLiteral("Corvane"));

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
    return app.exec();
}
