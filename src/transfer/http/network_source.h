// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What a user is told once an HTTP session is bound, in the window and on
// the console alike.

// "http://{address}:{port}/".
QString server_url(const QString& address, int port);
// The line DBI's dbi.config takes under [Network sources].
QString dbi_config_line(const QString& address, int port);
// Whether `address` is one a console could reach (not the loopback
// stand-in get_local_ip() gives when the machine has no network address).
bool reachable_address(const QString& address);
// The activity lines of a started session.
QStringList server_started_lines(const QString& address, int port);
