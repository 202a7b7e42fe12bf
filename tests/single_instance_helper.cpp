// SPDX-License-Identifier: GPL-3.0-or-later
// A second process for tst_single_instance. It runs the launch steps of the
// program's main against a socket name of the test's choosing:
//   launch <app_id> [paths...]  hand over or become the first instance
//   abandon <app_id>            listen, then end without cleaning up
#include "gui/single_instance.h"
#include "transfer/utility_functions.h"

#include <QCoreApplication>

#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2)
        return 2;
    const QString mode = args.takeFirst();
    SingleInstanceManager manager(args.takeFirst());

    if (mode == QLatin1String("launch")) {
        if (!manager.try_start(args)) {
            print_console_line(SingleInstanceManager::ALREADY_RUNNING_MESSAGE);
            return 0;
        }
        manager.cleanup();
        return 3;
    }
    if (mode == QLatin1String("abandon")) {
        if (!manager.try_start({}))
            return 4;
        // Like a crash: the socket entry stays behind.
        ::_exit(5);
    }
    return 2;
}
