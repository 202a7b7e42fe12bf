// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// The console at the far end of the cable, emulated with umockdev so that the
// real libusb code runs against it: a device 057e:3000 with the console's
// descriptors on bus 1 behind a root hub, an answer to every usbdevfs ioctl
// libusb sends, and a blocking console-side API on which DBI's half of the
// protocol is played from a thread of the test.
//
// The process must run with libumockdev-preload loaded (umockdev-wrapper, or
// LD_PRELOAD). One instance per process: umockdev keeps its testbed in an
// environment variable. Destroy it only after every libusb handle on the
// console has been closed.
//
// Console-side calls return an empty string when the step worked and
// otherwise what went wrong, ready for a test's failure message.
class UmockdevConsole
{
public:
    using Limit = std::chrono::milliseconds;
    static constexpr Limit default_limit{5000};
    static constexpr std::uint16_t vendor_id = 0x057E;
    static constexpr std::uint16_t product_id = 0x3000;
    static constexpr std::uint8_t in_endpoint = 0x81;
    static constexpr std::uint8_t out_endpoint = 0x01;

    struct PlugOptions
    {
        // Lists the bulk IN endpoint before the OUT one in interface 0, so a
        // host that picks endpoints by position instead of direction fails.
        bool in_endpoint_first = false;
        // A kernel driver reported as bound to interface 0 until the host
        // detaches it; while it is bound SET_CONFIGURATION and claiming fail
        // with EBUSY, as with the real kernel.
        QByteArray kernel_driver;
    };

    // Whether libumockdev-preload is loaded; without it nothing is emulated.
    // (umockdev_in_mock_environment() would cache a "no" for good.)
    static bool preload_active();

    UmockdevConsole();
    ~UmockdevConsole();
    UmockdevConsole(const UmockdevConsole&) = delete;
    UmockdevConsole& operator=(const UmockdevConsole&) = delete;

    // Attaches the console under a new device address and announces it with
    // an "add" uevent. Returns the address.
    int plug();
    int plug(const PlugOptions& options);
    // Pulls the cable: the host's transfers in flight fail with -ESHUTDOWN,
    // every later ioctl on an open handle with ENODEV, a "remove" uevent goes
    // out and the device leaves sysfs.
    void unplug();
    bool is_plugged() const;
    int device_address() const;

    // Console side of the bulk pipes. A send ends the host's IN transfer with
    // it (a short packet), continuing into further transfers when the host's
    // buffer is smaller; it fails when the host has not taken every byte in
    // time. A receive takes at most `max_len` bytes of the host's oldest OUT
    // transfer.
    QString send_to_host(const QByteArray& data, Limit limit = default_limit);
    QString receive_from_host(std::size_t max_len, QByteArray* data, Limit limit = default_limit);
    // Several receives until exactly `len` bytes came.
    QString receive_exactly(std::size_t len, QByteArray* data, Limit limit = default_limit);

    // True once the host waits for data (an IN transfer is queued) or has a
    // write that the console has not taken (an OUT transfer is queued).
    bool wait_for_host_read(Limit limit = default_limit) const;
    bool wait_for_host_write(Limit limit = default_limit) const;

    // DBI's side of the exchanges.
    QString dbi_list(QStringList* names, Limit limit = default_limit);
    // FILE_RANGE up to the console's acknowledgement of the host's RESPONSE:
    // header, ACK, body, RESPONSE, acknowledgement. The data follows.
    QString dbi_request_range(const QString& name, std::uint64_t offset, std::uint32_t size,
                              Limit limit = default_limit);
    // Reads range data as DBI does: transfers of at most 1 MiB until `size`.
    QString dbi_receive_range_data(std::size_t size, QByteArray* data, Limit limit = default_limit);
    QString dbi_file_range(const QString& name, std::uint64_t offset, std::uint32_t size, QByteArray* data,
                           Limit limit = default_limit);
    QString dbi_exit(Limit limit = default_limit);
    static QByteArray dbi_header(std::uint32_t type, std::uint32_t id, std::uint32_t data_size);

    // What the host did on the wire: the length of every bulk OUT transfer the
    // console took data from since the last plug (a write that timed out
    // before the console looked at it and was submitted again counts once),
    // and the host's control requests in order, such
    // as "GETDRIVER 0 -> usb-storage", "DISCONNECT 0 -> ok",
    // "SETCONFIGURATION 1 -> EBUSY", "CLAIMINTERFACE 0 -> ok", "RESET -> ok".
    std::vector<std::size_t> out_transfer_sizes() const;
    void clear_out_transfer_sizes();
    QStringList control_log() const;
    bool kernel_driver_bound() const;

    struct Core;

private:
    std::shared_ptr<Core> m_core;
};

// Runs a console script on a thread of its own; result() joins it and gives
// the script's error text (empty on success). Joins on destruction too.
class ConsoleScript
{
public:
    explicit ConsoleScript(std::function<QString()> script);
    ~ConsoleScript();
    ConsoleScript(const ConsoleScript&) = delete;
    ConsoleScript& operator=(const ConsoleScript&) = delete;

    QString result();

private:
    QString m_result;
    std::thread m_thread;
};
