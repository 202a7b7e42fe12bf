// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/http/network_source.h"
#include "transfer/translation.h"

#include <QHostAddress>

// Builds the text shown once a session starts: the server's URL and a config line that embeds the
// same URL, so the two cannot disagree. An address that is only loopback yields a single warning
// line instead.
QString server_url(const QString& address, int port)
{
    return QStringLiteral("http://%1:%2/").arg(address).arg(port);
}

QString dbi_config_line(const QString& address, int port)
{
    return QStringLiteral("Corvane=ApacheHTTP|%1").arg(server_url(address, port));
}

bool reachable_address(const QString& address)
{
    return !QHostAddress(address).isLoopback();
}

QStringList server_started_lines(const QString& address, int port)
{
    if (!reachable_address(address))
        return {ActivityText::tr("HTTP server listening on port %1, but this computer has no local network address: "
                                 "connect it to the console's network to serve")
                    .arg(port)};
    return {
        ActivityText::tr("HTTP server running at %1").arg(server_url(address, port)),
        ActivityText::tr("In DBI's dbi.config, under [Network sources], add: %1").arg(dbi_config_line(address, port))};
}
