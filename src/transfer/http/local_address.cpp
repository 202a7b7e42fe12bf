// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/http/local_address.h"

#include <QHostAddress>
#include <QNetworkInterface>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

#include <array>

namespace {

// Picks the IPv4 address that other devices on the local network can reach this machine at. The
// system's adapters are flattened into one record per IPv4 address, and a UDP socket reveals which
// local address the default route uses. The chooser takes both results as plain arguments, so its
// decision depends on nothing but its input. Addresses are host-order 32-bit numbers throughout,
// which is what lets the range checks shift them and the route address be compared with ==.
bool is_link_local(quint32 ip)
{
    return (ip >> 16) == 0xA9FE; // 169.254.0.0/16
}

bool is_loopback(quint32 ip)
{
    return (ip >> 24) == 127;
}

bool is_private(quint32 ip)
{
    return (ip >> 24) == 10 || (ip >> 20) == 0xAC1 || (ip >> 16) == 0xC0A8; // 10/8, 172.16/12, 192.168/16
}

bool usable(const AdapterAddress& a)
{
    return a.up && !a.loopback && !a.point_to_point && !a.is_virtual && !is_loopback(a.ipv4) && !is_link_local(a.ipv4)
        && a.ipv4 != 0 && !looks_virtual(a.name, a.display_name);
}

} // namespace

bool looks_virtual(const QString& name, const QString& display_name)
{
    static const std::array<const char*, 12> prefixes
        = {"tun", "tap", "wg", "zt", "utun", "ppp", "br-", "veth", "virbr", "vmnet", "vboxnet", "docker"};
    static const std::array<const char*, 14> words
        = {"docker",   "virtualbox", "vmware",  "hyper-v", "vethernet", "wsl", "tailscale",
           "zerotier", "wireguard",  "openvpn", "vpn",     "podman",    "lxc", "lxd"};
    // Both lists are lower case and the comparisons below are case-sensitive, so the names must be
    // lowered first.
    const QString lower_name = name.toLower();
    const QString lower_display = display_name.toLower();
    for (const char* prefix : prefixes)
        if (lower_name.startsWith(QLatin1String(prefix)) || lower_display.startsWith(QLatin1String(prefix)))
            return true;
    // Words match anywhere in a name, unlike the prefixes: "OpenVPN TAP" starts with no listed
    // prefix but contains "openvpn".
    for (const char* word : words)
        if (lower_name.contains(QLatin1String(word)) || lower_display.contains(QLatin1String(word)))
            return true;
    return false;
}

std::optional<QString> choose_lan_address(std::optional<quint32> route_address,
                                          const std::vector<AdapterAddress>& adapters)
{
    const auto text = [](quint32 ip) { return QHostAddress(ip).toString(); };
    // A route through a VPN fails usable() here and falls through to the scans below. A usable
    // route address wins even when it is not private.
    if (route_address) {
        for (const AdapterAddress& a : adapters)
            if (a.ipv4 == *route_address && usable(a))
                return text(a.ipv4);
    }
    // Among several candidates the first in `adapters` wins, so the caller's order decides.
    for (const AdapterAddress& a : adapters)
        if (usable(a) && is_private(a.ipv4))
            return text(a.ipv4);
    for (const AdapterAddress& a : adapters)
        if (usable(a))
            return text(a.ipv4);
    return std::nullopt;
}

std::vector<AdapterAddress> system_adapter_addresses()
{
    std::vector<AdapterAddress> result;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        const auto flags = iface.flags();
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            // An adapter with two IPv4 addresses yields two records that differ only in `ipv4`.
            AdapterAddress a;
            a.name = iface.name();
            a.display_name = iface.humanReadableName();
            a.up = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
            a.loopback = flags.testFlag(QNetworkInterface::IsLoopBack);
            a.point_to_point = flags.testFlag(QNetworkInterface::IsPointToPoint);
            a.is_virtual = iface.type() == QNetworkInterface::Virtual || iface.type() == QNetworkInterface::Ppp;
            a.ipv4 = ip.toIPv4Address();
            result.push_back(a);
        }
    }
    return result;
}

std::optional<quint32> default_route_address()
{
    // A datagram "connect" sends nothing; it only makes the system pick the
    // adapter its default route leaves through.
    namespace asio = boost::asio;
    asio::io_context io;
    asio::ip::udp::socket socket(io);
    boost::system::error_code ec;
    socket.open(asio::ip::udp::v4(), ec);
    if (!ec)
        socket.connect({asio::ip::make_address_v4("8.8.8.8"), 1}, ec);
    // With no route the connect fails; the empty result makes choose_lan_address() rely on its
    // scans alone.
    if (ec)
        return std::nullopt;
    const auto local = socket.local_endpoint(ec);
    if (ec || !local.address().is_v4())
        return std::nullopt;
    return quint32(local.address().to_v4().to_uint());
}
