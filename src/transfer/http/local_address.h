// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <vector>

// One IPv4 address of a network adapter, as the system describes it.
struct AdapterAddress
{
    QString name; // system name ("eth0", "wlan0", "tun0", a GUID on Windows)
    QString display_name; // human-readable name ("Wi-Fi", "vEthernet (WSL)")
    bool up = false; // up and running
    bool loopback = false;
    bool point_to_point = false; // VPN tunnels, PPP links
    bool is_virtual = false; // the system's own verdict, where it has one
    quint32 ipv4 = 0;
};

// The address a console on the local network should use: the adapter the
// default route leaves through (`route_address`) when it is a local network
// adapter, else the first adapter with a private address, else any other
// usable one. VPN tunnels, container and virtual-machine bridges, loopback
// and link-local addresses are passed over. Nothing when none is left.
std::optional<QString> choose_lan_address(std::optional<quint32> route_address,
                                          const std::vector<AdapterAddress>& adapters);

// Whether an adapter looks like a VPN or a virtual bridge by its name.
bool looks_virtual(const QString& name, const QString& display_name);

// The machine's adapters and the local address of its default route.
std::vector<AdapterAddress> system_adapter_addresses();
std::optional<quint32> default_route_address();
