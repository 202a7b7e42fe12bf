// SPDX-License-Identifier: GPL-3.0-or-later
// The emulated console itself, driven with plain libusb calls: if these fail,
// the integration tests of the libusb layer prove nothing.

#include "support/umockdev_console.h"

#include "transfer/usb/libusb_ptr.h"

#include <QElapsedTimer>
#include <QTest>

#include <ctime>
#include <future>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono_literals;

// Plays the host's side of a USB link with plain libusb calls while scripts play the emulated
// console's side. One testbed is created before any libusb context and serves the whole run; each
// test gets its own context, plugs the console in, and in most cases opens and claims it before
// moving data. Bulk calls block until the other side acts or the time runs out, so a console
// script is started before the host's call and its result is collected afterwards, an empty string
// meaning success.
struct Transfer
{
    // An error code does not mean that nothing moved: a write that times out can still have a
    // count in transferred.
    int rc = LIBUSB_SUCCESS;
    int transferred = 0;
    // Filled by bulk_read() only and cut to the bytes that arrived; bulk_write() leaves it empty.
    QByteArray data;
    qint64 elapsed_ms = 0;
};

// libusb writes straight into the buffer, so it is sized to max_len first and cut to the received
// count afterwards. Errors are returned in rc and not checked here, which lets the tests expect a
// failure and lets the call run on another thread. A timeout of 0 would mean waiting without
// limit.
Transfer bulk_read(libusb_device_handle* handle, int max_len, unsigned timeout_ms)
{
    Transfer t;
    t.data.resize(max_len);
    QElapsedTimer timer;
    timer.start();
    t.rc = libusb_bulk_transfer(handle, UmockdevConsole::in_endpoint, reinterpret_cast<unsigned char*>(t.data.data()),
                                max_len, &t.transferred, timeout_ms);
    t.elapsed_ms = timer.elapsed();
    t.data.resize(t.transferred);
    return t;
}

// libusb uses one function for both directions and wants a writable pointer, hence the parameter
// by value: data() then works on this call's own bytes and leaves the caller's array alone.
Transfer bulk_write(libusb_device_handle* handle, QByteArray data, unsigned timeout_ms)
{
    Transfer t;
    QElapsedTimer timer;
    timer.start();
    t.rc = libusb_bulk_transfer(handle, UmockdevConsole::out_endpoint, reinterpret_cast<unsigned char*>(data.data()),
                                int(data.size()), &t.transferred, timeout_ms);
    t.elapsed_ms = timer.elapsed();
    return t;
}

// Gives the same bytes for the same size and seed, so a test can compare what arrived with what
// was sent. Different seeds keep the two directions of a test apart.
QByteArray pattern(qsizetype size, int seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (qsizetype i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        // The low bits of this generator repeat quickly, the lowest one simply alternates, so the
        // top byte is taken.
        bytes[i] = char(x >> 24);
    }
    return bytes;
}

// Counts the CPU time of all threads in the process. Sleeping adds nothing, while a thread that
// spins anywhere, in libusb or in the emulation, shows up.
double process_cpu_seconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

} // namespace

// Qt Test runs initTestCase() once, and init() and cleanup() around each test function and each
// data row.
class TestUsbEmulation : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<UmockdevConsole> console;
    LibusbContextPtr ctx;
    // Declared after ctx so that it is destroyed before it: a handle has to be closed while its
    // context still exists.
    LibusbHandlePtr handle;

    // The console as libusb lists it, with its bus address; nullopt if absent.
    std::optional<int> listed_console_address()
    {
        libusb_device** raw = nullptr;
        const ssize_t count = libusb_get_device_list(ctx.get(), &raw);
        // Owns the list from here on, so that the early return in the loop releases it too. If
        // listing failed, count is negative and the loop does not run.
        const LibusbDeviceListPtr list(raw);
        for (ssize_t i = 0; i < count; ++i) {
            libusb_device_descriptor d{};
            if (libusb_get_device_descriptor(raw[i], &d) == LIBUSB_SUCCESS && d.idVendor == 0x057E
                && d.idProduct == 0x3000)
                return libusb_get_device_address(raw[i]);
        }
        return std::nullopt;
    }

    // Opens the console and claims interface 0 as a host program would.
    bool open_and_claim()
    {
        // The order matters: the configuration cannot be set once an interface is claimed, so the
        // claim comes last. The chain stops at the first failure and leaves the handle open until
        // cleanup() or the next reset.
        handle.reset(libusb_open_device_with_vid_pid(ctx.get(), 0x057E, 0x3000));
        return handle && libusb_reset_device(handle.get()) == LIBUSB_SUCCESS
            && libusb_set_configuration(handle.get(), 1) == LIBUSB_SUCCESS
            && libusb_claim_interface(handle.get(), 0) == LIBUSB_SUCCESS;
    }

private slots:
    void initTestCase()
    {
        // The preloaded library redirects device access to the testbed; without it libusb would
        // look at the machine's real devices.
        QVERIFY2(UmockdevConsole::preload_active(), "run under umockdev-wrapper (LD_PRELOAD=libumockdev-preload.so.0)");
        // The testbed must exist before libusb starts looking for devices.
        console = std::make_unique<UmockdevConsole>();
    }

    void init()
    {
        libusb_context* raw = nullptr;
        QCOMPARE(libusb_init(&raw), int(LIBUSB_SUCCESS));
        ctx.reset(raw);
    }

    void cleanup()
    {
        // The handle is closed before its context is released. The console goes last, so the next
        // test starts without one; this also runs after tests that have already pulled it, so
        // unplug() has to accept an absent console.
        handle.reset();
        ctx.reset();
        console->unplug();
    }

    void cleanupTestCase() { console.reset(); }

    void listsConsoleWithItsDescriptors_data()
    {
        QTest::addColumn<bool>("in_first");
        QTest::newRow("OUT endpoint first") << false;
        QTest::newRow("IN endpoint first") << true;
    }

    void listsConsoleWithItsDescriptors()
    {
        QFETCH(bool, in_first);
        UmockdevConsole::PlugOptions options;
        // The order of endpoints in a descriptor is up to the device, so host code must go by
        // address and not by index. Both orders are emulated.
        options.in_endpoint_first = in_first;
        const int address = console->plug(options);

        libusb_device** raw = nullptr;
        const ssize_t count = libusb_get_device_list(ctx.get(), &raw);
        const LibusbDeviceListPtr list(raw);
        libusb_device* found = nullptr;
        bool root_hub = false;
        for (ssize_t i = 0; i < count; ++i) {
            libusb_device_descriptor d{};
            QCOMPARE(libusb_get_device_descriptor(raw[i], &d), int(LIBUSB_SUCCESS));
            if (d.idVendor == 0x057E && d.idProduct == 0x3000)
                found = raw[i];
            // The flag is accumulated because the hub may be listed before or after the console.
            root_hub = root_hub || (d.idVendor == 0x1d6b && d.bDeviceClass == LIBUSB_CLASS_HUB);
        }
        QVERIFY2(found, "057e:3000 not in libusb's device list");
        QVERIFY(root_hub);
        QCOMPARE(int(libusb_get_bus_number(found)), 1);
        QCOMPARE(int(libusb_get_device_address(found)), address);
        QCOMPARE(libusb_get_device_speed(found), int(LIBUSB_SPEED_HIGH));

        libusb_device_descriptor d{};
        QCOMPARE(libusb_get_device_descriptor(found, &d), int(LIBUSB_SUCCESS));
        QCOMPARE(int(d.bcdUSB), 0x0200);
        QCOMPARE(int(d.bNumConfigurations), 1);

        libusb_config_descriptor* raw_config = nullptr;
        QCOMPARE(libusb_get_active_config_descriptor(found, &raw_config), int(LIBUSB_SUCCESS));
        const LibusbConfigPtr config(raw_config);
        QCOMPARE(int(config->bConfigurationValue), 1);
        QCOMPARE(int(config->bNumInterfaces), 1);
        QCOMPARE(config->interface[0].num_altsetting, 1);
        const libusb_interface_descriptor& alt = config->interface[0].altsetting[0];
        QCOMPARE(int(alt.bInterfaceNumber), 0);
        QCOMPARE(int(alt.bAlternateSetting), 0);
        QCOMPARE(int(alt.bInterfaceClass), 0xff);
        QCOMPARE(int(alt.bInterfaceSubClass), 0xff);
        QCOMPARE(int(alt.bInterfaceProtocol), 0xff);
        QCOMPARE(int(alt.bNumEndpoints), 2);
        // With IN first, IN sits at index 0 and OUT at 1 - 0 = 1; otherwise the two are swapped.
        const int in_index = in_first ? 0 : 1;
        // Bit 7 of an endpoint address gives the direction: 0x81 is IN and 0x01 is OUT, both with
        // endpoint number 1.
        QCOMPARE(int(alt.endpoint[in_index].bEndpointAddress), 0x81);
        QCOMPARE(int(alt.endpoint[1 - in_index].bEndpointAddress), 0x01);
        for (int e = 0; e < 2; ++e) {
            // The low two bits of bmAttributes hold the transfer type.
            QCOMPARE(alt.endpoint[e].bmAttributes & 3, int(LIBUSB_TRANSFER_TYPE_BULK));
            // USB 2.0 fixes bulk packets at 512 bytes for high speed, so this has to agree with
            // the speed checked above.
            QCOMPARE(int(alt.endpoint[e].wMaxPacketSize), 512);
        }
    }

    void opensResetsConfiguresAndClaims()
    {
        console->plug();
        QVERIFY(open_and_claim());
        QCOMPARE(libusb_kernel_driver_active(handle.get(), 0), 0);
        int active = 0;
        QCOMPARE(libusb_get_configuration(handle.get(), &active), int(LIBUSB_SUCCESS));
        QCOMPARE(active, 1);
        // A second claimer is refused while we hold the interface.
        LibusbHandlePtr second(libusb_open_device_with_vid_pid(ctx.get(), 0x057E, 0x3000));
        // Opening a device twice is allowed; only the claim on an interface is exclusive.
        QVERIFY(second);
        QCOMPARE(libusb_claim_interface(second.get(), 0), int(LIBUSB_ERROR_BUSY));
        second.reset();

        // String descriptors travel as control URBs.
        libusb_device_descriptor d{};
        QCOMPARE(libusb_get_device_descriptor(libusb_get_device(handle.get()), &d), int(LIBUSB_SUCCESS));
        unsigned char product[64] = {};
        QVERIFY(libusb_get_string_descriptor_ascii(handle.get(), d.iProduct, product, sizeof product) > 0);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(product)), QByteArray("Nintendo Switch"));

        // The console's own log shows that the requests reached the emulated device and were not
        // just answered inside libusb.
        const QStringList log = console->control_log();
        QVERIFY2(log.contains("RESET -> ok"), qPrintable(log.join(", ")));
        QVERIFY2(log.contains("SETCONFIGURATION 1 -> ok"), qPrintable(log.join(", ")));
        QVERIFY2(log.contains("CLAIMINTERFACE 0 -> ok"), qPrintable(log.join(", ")));
        // Configuration cannot change under a claimed interface.
        QCOMPARE(libusb_set_configuration(handle.get(), 1), int(LIBUSB_ERROR_BUSY));
    }

    void bulkBothWays_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("header") << 16;
        QTest::newRow("one packet") << 512;
        // 195 full packets of 512 bytes make 99840, so the last packet carries only 163 bytes.
        QTest::newRow("odd length") << 100003;
        QTest::newRow("1 MiB") << 1048576;
    }

    void bulkBothWays()
    {
        QFETCH(int, size);
        console->plug();
        QVERIFY(open_and_claim());

        // Host to console: one transfer on the wire of the written length.
        const QByteArray out = pattern(size, 1);
        QByteArray received;
        // The script writes to received through a reference, so the array is declared before it
        // and read only after result() has returned.
        ConsoleScript reader([&] { return console->receive_exactly(std::size_t(size), &received); });
        const Transfer w = bulk_write(handle.get(), out, 5000);
        QCOMPARE(reader.result(), QString());
        QCOMPARE(w.rc, int(LIBUSB_SUCCESS));
        QCOMPARE(w.transferred, size);
        QVERIFY(received == out);
        QCOMPARE(console->out_transfer_sizes(), std::vector<std::size_t>{std::size_t(size)});

        // Console to host, read into a buffer of exactly that size.
        const QByteArray in = pattern(size, 2);
        // Started before the read, which would otherwise block this thread with nobody left to
        // send.
        ConsoleScript sender([&] { return console->send_to_host(in); });
        const Transfer r = bulk_read(handle.get(), size, 5000);
        QCOMPARE(sender.result(), QString());
        QCOMPARE(r.rc, int(LIBUSB_SUCCESS));
        QVERIFY(r.data == in);
    }

    void shortSendEndsTheHostsRead()
    {
        console->plug();
        QVERIFY(open_and_claim());
        // A 16-byte header into a 1 MiB buffer: the read ends with the header.
        ConsoleScript header([&] { return console->send_to_host(QByteArray("0123456789abcdef")); });
        Transfer r = bulk_read(handle.get(), 1 << 20, 5000);
        QCOMPARE(header.result(), QString());
        QCOMPARE(r.rc, int(LIBUSB_SUCCESS));
        QCOMPARE(r.data, QByteArray("0123456789abcdef"));

        // More than the host's buffer: the rest goes into its next reads.
        const QByteArray message = pattern(40, 3);
        ConsoleScript longer([&] { return console->send_to_host(message); });
        QByteArray got;
        // 40 bytes arrive as 16 + 16 + 8: the third read ends short with the end of the message.
        for (int i = 0; i < 3; ++i) {
            r = bulk_read(handle.get(), 16, 5000);
            QCOMPARE(r.rc, int(LIBUSB_SUCCESS));
            got += r.data;
        }
        QCOMPARE(longer.result(), QString());
        QCOMPARE(got, message);
    }

    void silentConsoleTimesOut_data()
    {
        QTest::addColumn<bool>("reading");
        QTest::newRow("read") << true;
        QTest::newRow("write") << false;
    }

    void silentConsoleTimesOut()
    {
        QFETCH(bool, reading);
        console->plug();
        QVERIFY(open_and_claim());

        const Transfer t = reading ? bulk_read(handle.get(), 16, 500) : bulk_write(handle.get(), pattern(64, 4), 500);
        QCOMPARE(t.rc, int(LIBUSB_ERROR_TIMEOUT));
        QCOMPARE(t.transferred, 0);
        // At least 450 ms shows that the call really waited instead of failing at once; the wide
        // upper limit leaves room for a slow machine.
        QVERIFY2(t.elapsed_ms >= 450 && t.elapsed_ms < 2000, qPrintable(QString::number(t.elapsed_ms)));

        // The abandoned transfer leaves nothing behind for the next one.
        if (reading) {
            // A timed-out read still queued in the emulation would swallow these bytes and leave
            // the new read empty.
            ConsoleScript sender([&] { return console->send_to_host(QByteArray("fresh")); });
            const Transfer r = bulk_read(handle.get(), 16, 5000);
            QCOMPARE(sender.result(), QString());
            QCOMPARE(r.data, QByteArray("fresh"));
        } else {
            QByteArray got;
            // There is room for 64 bytes although only five are sent, so leftovers of the
            // timed-out write would show up in got.
            ConsoleScript reader([&] { return console->receive_from_host(64, &got); });
            QCOMPARE(bulk_write(handle.get(), QByteArray("fresh"), 5000).rc, int(LIBUSB_SUCCESS));
            QCOMPARE(reader.result(), QString());
            QCOMPARE(got, QByteArray("fresh"));
        }
    }

    void timedOutWriteCountsWhatTheConsoleTook()
    {
        console->plug();
        QVERIFY(open_and_claim());
        const QByteArray data = pattern(1000, 5);
        QByteArray taken;
        // The console takes 300 of the 1000 bytes and then stops, so the write stays pending until
        // its timeout. The count is valid despite the error and tells the host that 700 bytes were
        // not taken.
        ConsoleScript reader([&] { return console->receive_from_host(300, &taken); });
        const Transfer w = bulk_write(handle.get(), data, 500);
        QCOMPARE(reader.result(), QString());
        QCOMPARE(w.rc, int(LIBUSB_ERROR_TIMEOUT));
        QCOMPARE(w.transferred, 300);
        QCOMPARE(taken, data.left(300));
    }

    void idleWaitCostsNoCpu()
    {
        console->plug();
        QVERIFY(open_and_claim());
        // Taken after opening and claiming, so that only the idle read is measured.
        const double before = process_cpu_seconds();
        const Transfer r = bulk_read(handle.get(), 16, 600);
        const double used = process_cpu_seconds() - before;
        QCOMPARE(r.rc, int(LIBUSB_ERROR_TIMEOUT));
        // A node that always polls ready would burn the whole 600 ms.
        QVERIFY2(used < 0.2, qPrintable(QStringLiteral("%1 s of CPU while idle").arg(used)));
    }

    void unplugFailsPendingAndLaterTransfers_data()
    {
        QTest::addColumn<bool>("reading");
        QTest::newRow("pending read") << true;
        QTest::newRow("pending write") << false;
    }

    void unplugFailsPendingAndLaterTransfers()
    {
        QFETCH(bool, reading);
        console->plug();
        QVERIFY(open_and_claim());

        // The transfer blocks until the unplug, so it needs its own thread. Its 10 s timeout lies
        // far above the 1 s allowed below, so a timeout cannot pass for the unplug. If a check
        // fails early, the future's destructor waits for the thread, which keeps the captured
        // references valid.
        auto pending = std::async(std::launch::async, [&] {
            return reading ? bulk_read(handle.get(), 1 << 20, 10000)
                           : bulk_write(handle.get(), pattern(1 << 20, 6), 10000);
        });
        // Without this wait the unplug could come before the transfer was submitted, and nothing
        // would be pending when the device goes.
        QVERIFY(reading ? console->wait_for_host_read() : console->wait_for_host_write());
        QElapsedTimer timer;
        timer.start();
        console->unplug();
        // Also makes sure that the other thread is done with the handle before it is used again
        // and closed below.
        const Transfer t = pending.get();
        QCOMPARE(t.rc, int(LIBUSB_ERROR_NO_DEVICE));
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));

        // The handle outlives the device: it stays open, but calls on it keep reporting that the
        // device is gone.
        QCOMPARE(bulk_read(handle.get(), 16, 500).rc, int(LIBUSB_ERROR_NO_DEVICE));
        QCOMPARE(bulk_write(handle.get(), QByteArray("x"), 500).rc, int(LIBUSB_ERROR_NO_DEVICE));
        QCOMPARE(listed_console_address(), std::nullopt);
        handle.reset();
        QCOMPARE(libusb_open_device_with_vid_pid(ctx.get(), 0x057E, 0x3000), nullptr);
    }

    void replugComesBackUnderANewAddress()
    {
        const int first = console->plug();
        QVERIFY(open_and_claim());
        console->unplug();
        QCOMPARE(bulk_read(handle.get(), 16, 500).rc, int(LIBUSB_ERROR_NO_DEVICE));
        // The old handle stays tied to the device that went away, so the replugged console has to
        // be opened anew.
        handle.reset();

        const int second = console->plug();
        QVERIFY(second != first);
        QCOMPARE(listed_console_address(), std::optional<int>(second));
        QVERIFY(open_and_claim());
        ConsoleScript sender([&] { return console->send_to_host(QByteArray("again")); });
        const Transfer r = bulk_read(handle.get(), 16, 5000);
        QCOMPARE(sender.result(), QString());
        QCOMPARE(r.data, QByteArray("again"));
    }

    void kernelDriverHoldsInterfaceUntilDetached()
    {
        UmockdevConsole::PlugOptions options;
        options.kernel_driver = "usb-storage";
        console->plug(options);
        // Opened by hand because open_and_claim() would fail: its configuration step is refused
        // while the driver is bound.
        handle.reset(libusb_open_device_with_vid_pid(ctx.get(), 0x057E, 0x3000));
        QVERIFY(handle);
        QCOMPARE(libusb_kernel_driver_active(handle.get(), 0), 1);
        QCOMPARE(libusb_set_configuration(handle.get(), 1), int(LIBUSB_ERROR_BUSY));
        QCOMPARE(libusb_claim_interface(handle.get(), 0), int(LIBUSB_ERROR_BUSY));

        // Detaching the driver is what lifts both refusals above; the same two calls succeed
        // afterwards.
        QCOMPARE(libusb_detach_kernel_driver(handle.get(), 0), int(LIBUSB_SUCCESS));
        QCOMPARE(libusb_kernel_driver_active(handle.get(), 0), 0);
        QVERIFY(!console->kernel_driver_bound());
        QCOMPARE(libusb_set_configuration(handle.get(), 1), int(LIBUSB_SUCCESS));
        QCOMPARE(libusb_claim_interface(handle.get(), 0), int(LIBUSB_SUCCESS));
    }

    void autoDetachClaimsPastTheDriver()
    {
        UmockdevConsole::PlugOptions options;
        options.kernel_driver = "usb-storage";
        console->plug(options);
        handle.reset(libusb_open_device_with_vid_pid(ctx.get(), 0x057E, 0x3000));
        QVERIFY(handle);
        // Has to be set before the claim, because libusb detaches the driver as part of
        // libusb_claim_interface().
        QCOMPARE(libusb_set_auto_detach_kernel_driver(handle.get(), 1), int(LIBUSB_SUCCESS));
        QCOMPARE(libusb_claim_interface(handle.get(), 0), int(LIBUSB_SUCCESS));
        QVERIFY(!console->kernel_driver_bound());
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestUsbEmulation)
#include "tst_usb_emulation.moc"
