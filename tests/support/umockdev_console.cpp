// SPDX-License-Identifier: GPL-3.0-or-later
// GLib's headers name struct members "signals", which Qt defines as a macro:
// they go first.
#include <umockdev.h>

#include "support/umockdev_console.h"

#include <linux/usb/ch9.h>
#include <linux/usbdevice_fs.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Emulates a USB console on a umockdev testbed, so that a libusb host reaches it through ordinary
// usbfs ioctls. plug() builds the sysfs entry, a FIFO as device node and the ioctl handler;
// submitted bulk URBs then wait in one queue per direction. A test thread serves them with
// send_to_host() and receive_from_host(), which move URBs to the finished queue, from where
// reap_urb() returns them to the client. The DBI helpers build on those two calls. One mutex
// guards the queues, claims and logs, and one condition variable wakes waiting threads.
template <typename T>
struct GObjectUnref
{
    void operator()(T* object) const { g_object_unref(object); }
};
template <typename T>
using GRef = std::unique_ptr<T, GObjectUnref<T>>;

struct GFree
{
    void operator()(void* p) const { g_free(p); }
};
using GCharPtr = std::unique_ptr<gchar, GFree>;

struct GErrorFree
{
    void operator()(GError* e) const { g_error_free(e); }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

constexpr std::size_t one_mib = 1024 * 1024;
// USB 2.0 fixes 512 bytes for high-speed bulk endpoints, which fits the speed of 480 that plug()
// announces.
constexpr std::uint16_t max_packet = 512;

// USB descriptors are little-endian: 0x0200 becomes the bytes 00 02.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(std::uint8_t(v & 0xff));
    out.push_back(std::uint8_t(v >> 8));
}

// The seven bytes are length, type, address, attributes, two bytes of packet size and the
// interval. The first byte has to match the number of bytes built here.
std::vector<std::uint8_t> bulk_endpoint(std::uint8_t address)
{
    std::vector<std::uint8_t> ep{7, USB_DT_ENDPOINT, address, USB_ENDPOINT_XFER_BULK};
    put16(ep, max_packet);
    ep.push_back(0);
    return ep;
}

// Has to stay exactly 18 bytes long, because control_answer() cuts the stored descriptors at that
// offset. The closing 1, 2, 3 are the string indexes that string_descriptor() answers, followed by
// the number of configurations.
std::vector<std::uint8_t> console_device_descriptor()
{
    std::vector<std::uint8_t> d{18, USB_DT_DEVICE};
    put16(d, 0x0200);
    d.insert(d.end(), {0x00, 0x00, 0x00, 64});
    put16(d, UmockdevConsole::vendor_id);
    put16(d, UmockdevConsole::product_id);
    put16(d, 0x0100);
    d.insert(d.end(), {1, 2, 3, 1});
    return d;
}

std::vector<std::uint8_t> console_configuration(bool in_first)
{
    std::vector<std::uint8_t> c{9, USB_DT_CONFIG};
    // The total length covers the configuration, one interface and two endpoints, 32 bytes here.
    // It has to change with whatever is appended below, since hosts use it to read the whole
    // block.
    put16(c, 9 + 9 + 7 + 7);
    c.insert(c.end(), {1, 1, 0, 0x80, 250});
    c.insert(c.end(), {9, USB_DT_INTERFACE, 0, 0, 2, 0xff, 0xff, 0xff, 0});
    auto in = bulk_endpoint(UmockdevConsole::in_endpoint);
    auto out = bulk_endpoint(UmockdevConsole::out_endpoint);
    // Swapping the endpoints changes only their order, so a host that picks them by position
    // instead of by direction shows up.
    const auto& first = in_first ? in : out;
    const auto& second = in_first ? out : in;
    c.insert(c.end(), first.begin(), first.end());
    c.insert(c.end(), second.begin(), second.end());
    return c;
}

std::vector<std::uint8_t> root_hub_descriptors()
{
    std::vector<std::uint8_t> d{18, USB_DT_DEVICE};
    put16(d, 0x0200);
    d.insert(d.end(), {USB_CLASS_HUB, 0x00, 0x01, 64});
    put16(d, 0x1d6b);
    put16(d, 0x0002);
    put16(d, 0x0601);
    d.insert(d.end(), {3, 2, 1, 1});
    d.insert(d.end(), {9, USB_DT_CONFIG});
    // 25 bytes: configuration, interface and the one interrupt endpoint.
    put16(d, 9 + 9 + 7);
    d.insert(d.end(), {1, 1, 0, 0xe0, 0});
    d.insert(d.end(), {9, USB_DT_INTERFACE, 0, 0, 1, USB_CLASS_HUB, 0, 0, 0});
    d.insert(d.end(), {7, USB_DT_ENDPOINT, 0x81, USB_ENDPOINT_XFER_INT, 4, 0, 12});
    return d;
}

// Builds a string descriptor with two bytes per character, so 10 characters give 22 bytes. The
// length has to fit its single byte, which limits a text to 126 characters, and the plain widening
// of each character suits ASCII only. An empty result means that there is no such string, which
// control_answer() turns into a stall.
std::vector<std::uint8_t> string_descriptor(std::uint8_t index)
{
    // Index 0 asks for the list of languages instead of a text; the one entry is 0x0409, US
    // English.
    if (index == 0)
        return {4, USB_DT_STRING, 0x09, 0x04};
    static const std::array<const char*, 4> texts{"", "Nintendo Co., Ltd.", "Nintendo Switch", "XKW10000000000"};
    if (index >= texts.size())
        return {};
    const std::string text = texts[index];
    std::vector<std::uint8_t> s{std::uint8_t(2 + 2 * text.size()), USB_DT_STRING};
    for (char ch : text)
        put16(s, std::uint16_t(ch));
    return s;
}

std::uint32_t read_le32(const char* p)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | std::uint8_t(p[i]);
    return v;
}

// These names end up in the control log, where tests can compare them as text; a code without a
// case of its own appears as a number.
QString errno_name(int err)
{
    switch (err) {
    case 0:
        return QStringLiteral("ok");
    case EBUSY:
        return QStringLiteral("EBUSY");
    case ENODATA:
        return QStringLiteral("ENODATA");
    case ENODEV:
        return QStringLiteral("ENODEV");
    case EINVAL:
        return QStringLiteral("EINVAL");
    case ENOENT:
        return QStringLiteral("ENOENT");
    default:
        return QStringLiteral("errno %1").arg(err);
    }
}

QString millis(UmockdevConsole::Limit limit)
{
    return QStringLiteral("%1 ms").arg(limit.count());
}

} // namespace

// One host URB as usbfs holds it: the client's memory resolved into local
// copies that umockdev writes back when the URB is reaped.
struct PendingUrb
{
    UMockdevIoctlClient* client = nullptr; // identity only
    GRef<UMockdevIoctlData> urb_data;
    // Stays null for a URB of length zero, so copies have to be guarded by a byte count above
    // zero.
    GRef<UMockdevIoctlData> buffer;
    // The URB's address in the client's memory, by which USBDEVFS_DISCARDURB names it.
    std::uint64_t client_addr = 0;
    std::uint8_t type = 0;
    std::uint8_t endpoint = 0;
    std::size_t length = 0;
    // Bytes moved so far. An OUT URB can gather them over several receive_from_host() calls;
    // reap_urb() reports the value as the actual length.
    std::size_t done = 0;
    int status = 0;
};
using UrbPtr = std::unique_ptr<PendingUrb>;

// One plugged console, from plug to the end of the testbed: handles opened
// before an unplug keep talking to it and get ENODEV.
struct EmulatedDevice
{
    int address = 0;
    std::string devnode;
    std::string syspath;
    std::string node_path; // the FIFO inside the testbed
    int fifo_fd = -1;
    // The state sync_fifo() last established, which lets it return early when nothing changes.
    bool fifo_full = false;
    // Set by unplug() and not reset: plugging again makes a new EmulatedDevice.
    bool gone = false;
    int configuration = 1;
    UmockdevConsole::PlugOptions options;
    std::string driver; // bound to interface 0; empty when none
    // One bit per interface for each client handle; only bit 0 is used, as there is only interface
    // 0.
    std::map<UMockdevIoctlClient*, unsigned> claims;
    // A URB is owned by one of these three queues at a time and moves from a pending one to the
    // finished one, which all clients share.
    std::deque<UrbPtr> in_pending;
    std::deque<UrbPtr> out_pending;
    std::deque<UrbPtr> finished;
    GRef<UMockdevIoctlBase> handler;
    std::vector<gulong> signal_ids;
    // The device descriptor followed directly by the whole configuration, as the sysfs file holds
    // them.
    std::vector<std::uint8_t> descriptors;

    // The FIFO is closed with the last reference and not at unplug, because handles opened earlier
    // still have to be woken through it.
    ~EmulatedDevice()
    {
        if (fifo_fd >= 0)
            ::close(fifo_fd);
    }
};
using DevicePtr = std::shared_ptr<EmulatedDevice>;

// The state behind UmockdevConsole. The signal contexts share ownership of it, so it stays alive
// while a handler is connected.
struct UmockdevConsole::Core
{
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    GRef<UMockdevTestbed> testbed;
    std::string root;
    std::string hub_syspath;
    // Null while nothing is plugged; the device itself stays in the list below after an unplug.
    DevicePtr current;
    std::vector<DevicePtr> devices;
    // Address 1 belongs to the root hub. Each plug takes the next number, so a replugged console
    // gets a new address and device node.
    int next_address = 2;
    std::vector<std::size_t> out_sizes;
    QStringList control_log;

    // The node is a FIFO that libusb polls for POLLOUT: kept full it reports
    // nothing and libusb sleeps; drained it wakes libusb to reap. A regular
    // file would be always ready and spin the event loop.
    static void sync_fifo(EmulatedDevice& dev)
    {
        // Callers hold the mutex, except plug(), which calls this before any other thread can see
        // the device.
        const bool want_full = dev.finished.empty();
        if (dev.fifo_fd < 0 || want_full == dev.fifo_full)
            return;
        std::array<char, 4096> chunk{};
        if (want_full) {
            // Both loops depend on the descriptor being non-blocking: the write fails once the
            // pipe is full and the read fails once it is empty, which ends them.
            while (::write(dev.fifo_fd, chunk.data(), chunk.size()) > 0) { }
        } else {
            while (::read(dev.fifo_fd, chunk.data(), chunk.size()) > 0) { }
        }
        dev.fifo_full = want_full;
    }

    // Call with the mutex held. The status is zero or a negative errno value, as usbfs reports it.
    // Appending keeps the order of completion for reap_urb(), and the FIFO is updated after the
    // append because its state follows from the queue.
    void finish(EmulatedDevice& dev, UrbPtr urb, int status)
    {
        urb->status = status;
        dev.finished.push_back(std::move(urb));
        sync_fifo(dev);
        changed.notify_all();
    }

    void log(const QString& entry) { control_log.append(entry); }

    static void complete(UMockdevIoctlClient* client, long result, int err)
    {
        umockdev_ioctl_client_complete(client, result, err);
    }

    // Gives a local copy of the client memory that the pointer at the offset refers to, or null on
    // failure. The pointer inside the data is replaced by a local one, so a caller that needs the
    // client's address has to read it first. Results have to be written into the copy before
    // complete(), which ends the request.
    static GRef<UMockdevIoctlData> resolve(UMockdevIoctlData* data, std::size_t offset, std::size_t len)
    {
        GError* raw = nullptr;
        GRef<UMockdevIoctlData> child(umockdev_ioctl_data_resolve(data, offset, len, &raw));
        GErrorPtr error(raw);
        return child;
    }

    // Checks no size: the caller has to have resolved at least sizeof(T) bytes.
    template <typename T>
    static T* as(UMockdevIoctlData* data)
    {
        return reinterpret_cast<T*>(data->data);
    }

    void handle_ioctl(const DevicePtr& dev, UMockdevIoctlClient* client);
    void submit_urb(const DevicePtr& dev, UMockdevIoctlClient* client, UMockdevIoctlData* arg);
    void reap_urb(const DevicePtr& dev, UMockdevIoctlClient* client, UMockdevIoctlData* arg);
    void control_urb(EmulatedDevice& dev, UrbPtr urb);
    std::vector<std::uint8_t> control_answer(const EmulatedDevice& dev, const usb_ctrlrequest& setup, bool* stall);
    void client_vanished(const DevicePtr& dev, UMockdevIoctlClient* client);
    void set_configuration_attribute(const EmulatedDevice& dev);
};

namespace {

// Holds strong references, so a callback finds both objects alive. The device owns the handler and
// the handler owns this context, a ring that the destructor of UmockdevConsole breaks by
// disconnecting the signals.
struct HandlerContext
{
    std::shared_ptr<UmockdevConsole::Core> core;
    DevicePtr device;
};

gboolean on_handle_ioctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data)
{
    auto* ctx = static_cast<HandlerContext*>(data);
    ctx->core->handle_ioctl(ctx->device, client);
    // TRUE tells umockdev that the request is dealt with here, so each path through handle_ioctl()
    // has to end in one complete(); without it the client would wait for its answer.
    return TRUE;
}

void on_client_vanished(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer data)
{
    auto* ctx = static_cast<HandlerContext*>(data);
    ctx->core->client_vanished(ctx->device, client);
}

// GLib calls this when the handler is disconnected, which drops the references to the core and the
// device.
void free_context(gpointer data, GClosure*)
{
    delete static_cast<HandlerContext*>(data);
}

} // namespace

// Configuration 1 is written as "1" and the unconfigured state as an empty value.
void UmockdevConsole::Core::set_configuration_attribute(const EmulatedDevice& dev)
{
    const std::string value = dev.configuration > 0 ? std::to_string(dev.configuration) : std::string();
    umockdev_testbed_set_attribute(testbed.get(), dev.syspath.c_str(), "bConfigurationValue", value.c_str());
}

// Answers one usbfs request. Submit, reap and discard come before the check for an unplugged
// device because they handle that state themselves; reaping in particular has to go on after it.
// The cases below hold the lock only around shared state and call resolve() outside it.
void UmockdevConsole::Core::handle_ioctl(const DevicePtr& dev_ptr, UMockdevIoctlClient* client)
{
    EmulatedDevice& dev = *dev_ptr;
    const gulong request = umockdev_ioctl_client_get_request(client);
    UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);

    if (request == USBDEVFS_SUBMITURB) {
        submit_urb(dev_ptr, client, arg);
        return;
    }
    // Both forms are answered at once; with nothing finished the client gets an error instead of a
    // wait.
    if (request == USBDEVFS_REAPURBNDELAY || request == USBDEVFS_REAPURB) {
        reap_urb(dev_ptr, client, arg);
        return;
    }
    if (request == USBDEVFS_DISCARDURB) {
        // The argument is the client's URB pointer itself; resolving it would
        // replace it with a local address.
        std::uint64_t addr = 0;
        std::memcpy(&addr, arg->data, std::min<std::size_t>(sizeof addr, std::size_t(arg->data_len)));
        const std::lock_guard lock(mutex);
        for (auto* queue : {&dev.in_pending, &dev.out_pending}) {
            const auto it = std::find_if(queue->begin(), queue->end(), [&](const UrbPtr& urb) {
                return urb->client == client && urb->client_addr == addr;
            });
            if (it != queue->end()) {
                UrbPtr urb = std::move(*it);
                queue->erase(it);
                // The discarded URB goes to the finished queue and is not dropped, since the
                // client still has to reap it; -ENOENT is the status usbfs gives to an unlinked
                // URB.
                finish(dev, std::move(urb), -ENOENT);
                complete(client, 0, 0);
                return;
            }
        }
        // A URB that has already finished is in neither pending queue, so the discard fails and
        // the client reaps it with the status it ended with.
        complete(client, -1, EINVAL);
        return;
    }

    std::unique_lock lock(mutex);
    if (dev.gone) {
        complete(client, -1, ENODEV);
        return;
    }
    lock.unlock();

    switch (request) {
    case USBDEVFS_GET_CAPABILITIES: {
        // USBDEVFS_CAP_REAP_AFTER_DISCONNECT states what reap_urb() does: finished URBs are still
        // handed out once the device is gone.
        auto caps = resolve(arg, 0, sizeof(std::uint32_t));
        *as<std::uint32_t>(caps.get()) = USBDEVFS_CAP_ZERO_PACKET | USBDEVFS_CAP_BULK_CONTINUATION
            | USBDEVFS_CAP_NO_PACKET_SIZE_LIM | USBDEVFS_CAP_BULK_SCATTER_GATHER | USBDEVFS_CAP_REAP_AFTER_DISCONNECT;
        complete(client, 0, 0);
        return;
    }
    case USBDEVFS_GET_SPEED:
        // The speed travels as the return value of the ioctl, not through the argument.
        complete(client, USB_SPEED_HIGH, 0);
        return;
    case USBDEVFS_CONNECTINFO: {
        auto info = resolve(arg, 0, sizeof(usbdevfs_connectinfo));
        as<usbdevfs_connectinfo>(info.get())->devnum = unsigned(dev.address);
        as<usbdevfs_connectinfo>(info.get())->slow = 0;
        complete(client, 0, 0);
        return;
    }
    case USBDEVFS_GETDRIVER: {
        auto gd = resolve(arg, 0, sizeof(usbdevfs_getdriver));
        auto* getdriver = as<usbdevfs_getdriver>(gd.get());
        lock.lock();
        // Only interface 0 can have a driver. ENODATA is the usbfs answer for an interface without
        // one.
        const bool bound = getdriver->interface == 0 && !dev.driver.empty();
        if (bound) {
            // Clearing the field and copying at most its size minus one keeps the name
            // zero-terminated, however long the option is.
            std::memset(getdriver->driver, 0, sizeof getdriver->driver);
            std::memcpy(getdriver->driver, dev.driver.data(),
                        std::min(dev.driver.size(), sizeof getdriver->driver - 1));
        }
        log(QStringLiteral("GETDRIVER %1 -> %2")
                .arg(getdriver->interface)
                .arg(bound ? QString::fromStdString(dev.driver) : errno_name(ENODATA)));
        lock.unlock();
        complete(client, bound ? 0 : -1, bound ? 0 : ENODATA);
        return;
    }
    case USBDEVFS_IOCTL: {
        auto io = resolve(arg, 0, sizeof(usbdevfs_ioctl));
        const auto* command = as<usbdevfs_ioctl>(io.get());
        int err = 0;
        lock.lock();
        // This request wraps a command for one interface. Detaching only empties the driver name,
        // so a first DISCONNECT 0 on a bound interface logs ok and a second one ENODATA.
        if (command->ioctl_code == int(USBDEVFS_DISCONNECT)) {
            if (command->ifno == 0 && !dev.driver.empty())
                dev.driver.clear();
            else
                err = ENODATA;
            log(QStringLiteral("DISCONNECT %1 -> %2").arg(command->ifno).arg(errno_name(err)));
        } else if (command->ioctl_code == int(USBDEVFS_CONNECT)) {
            // Attaching brings back the driver named in the plug options, provided that no claims
            // are held. Otherwise it reports success for interface 0 and changes nothing.
            if (command->ifno != 0)
                err = EINVAL;
            else if (dev.driver.empty() && !dev.options.kernel_driver.isEmpty() && dev.claims.empty())
                dev.driver = dev.options.kernel_driver.toStdString();
            log(QStringLiteral("CONNECT %1 -> %2").arg(command->ifno).arg(errno_name(err)));
        } else {
            err = ENOTTY;
        }
        lock.unlock();
        complete(client, err ? -1 : 0, err);
        return;
    }
    // Detaches the driver and claims the interface under one lock, so no other request can get in
    // between. With the IF_DRIVER flag a bound driver has to be the named one, with EXCEPT_DRIVER
    // it must not be; with no driver bound, both flags are without effect. A claim by another
    // client gives EBUSY, while repeating one's own claim succeeds.
    case USBDEVFS_DISCONNECT_CLAIM: {
        auto dc = resolve(arg, 0, sizeof(usbdevfs_disconnect_claim));
        const auto* claim = as<usbdevfs_disconnect_claim>(dc.get());
        // The length is bounded because the name may fill its field without a terminating zero.
        const std::string name(claim->driver, strnlen(claim->driver, sizeof claim->driver));
        int err = 0;
        lock.lock();
        if (claim->interface != 0) {
            err = ENOENT;
        } else {
            const bool bound = !dev.driver.empty();
            if (bound && (claim->flags & USBDEVFS_DISCONNECT_CLAIM_IF_DRIVER) && dev.driver != name)
                err = EBUSY;
            else if (bound && (claim->flags & USBDEVFS_DISCONNECT_CLAIM_EXCEPT_DRIVER) && dev.driver == name)
                err = EBUSY;
            else if (std::any_of(dev.claims.begin(), dev.claims.end(),
                                 [&](const auto& c) { return c.first != client && (c.second & 1u); }))
                err = EBUSY;
            if (!err) {
                dev.driver.clear();
                dev.claims[client] |= 1u;
            }
        }
        log(QStringLiteral("DISCONNECT_CLAIM %1 -> %2").arg(claim->interface).arg(errno_name(err)));
        lock.unlock();
        complete(client, err ? -1 : 0, err);
        return;
    }
    case USBDEVFS_CLAIMINTERFACE:
    case USBDEVFS_RELEASEINTERFACE: {
        auto number = resolve(arg, 0, sizeof(unsigned));
        const unsigned iface = *as<unsigned>(number.get());
        const bool claim = request == USBDEVFS_CLAIMINTERFACE;
        int err = 0;
        lock.lock();
        if (iface != 0 || dev.configuration != 1) {
            err = ENOENT;
        } else if (claim) {
            // Unlike the combined request above, a plain claim does not remove a bound driver but
            // fails with EBUSY.
            if (!dev.driver.empty())
                err = EBUSY;
            else if (std::any_of(dev.claims.begin(), dev.claims.end(),
                                 [&](const auto& c) { return c.first != client && (c.second & 1u); }))
                err = EBUSY;
            else
                dev.claims[client] |= 1u;
        } else if ((dev.claims[client] & 1u) == 0) {
            err = EINVAL;
        } else {
            // Removing the entry instead of clearing its bit matters to CONNECT, which tests
            // whether the map is empty.
            dev.claims.erase(client);
        }
        log(QStringLiteral("%1 %2 -> %3")
                .arg(claim ? QStringLiteral("CLAIMINTERFACE") : QStringLiteral("RELEASEINTERFACE"))
                .arg(iface)
                .arg(errno_name(err)));
        lock.unlock();
        complete(client, err ? -1 : 0, err);
        return;
    }
    // Refused while a driver or any client holds the interface. Values 0 and -1 both lead to the
    // unconfigured state, stored as 0, in which claims and bulk transfers fail with ENOENT.
    case USBDEVFS_SETCONFIGURATION: {
        auto number = resolve(arg, 0, sizeof(int));
        const int value = *as<int>(number.get());
        int err = 0;
        lock.lock();
        const bool claimed = std::any_of(dev.claims.begin(), dev.claims.end(), [](const auto& c) { return c.second; });
        if (!dev.driver.empty() || claimed)
            err = EBUSY;
        else if (value != 1 && value != 0 && value != -1)
            err = EINVAL;
        else
            dev.configuration = value == 1 ? 1 : 0;
        log(QStringLiteral("SETCONFIGURATION %1 -> %2").arg(value).arg(errno_name(err)));
        lock.unlock();
        if (!err)
            set_configuration_attribute(dev);
        complete(client, err ? -1 : 0, err);
        return;
    }
    case USBDEVFS_SETINTERFACE: {
        auto si = resolve(arg, 0, sizeof(usbdevfs_setinterface));
        const auto* setting = as<usbdevfs_setinterface>(si.get());
        // The interface descriptor offers a single setting, so only interface 0 with setting 0
        // exists.
        const int err = setting->interface == 0 && setting->altsetting == 0 ? 0 : EINVAL;
        lock.lock();
        log(QStringLiteral("SETINTERFACE %1 %2 -> %3")
                .arg(setting->interface)
                .arg(setting->altsetting)
                .arg(errno_name(err)));
        lock.unlock();
        complete(client, err ? -1 : 0, err);
        return;
    }
    // The reset is logged and reported as done; claims, configuration and queued URBs stay as they
    // are.
    case USBDEVFS_RESET:
        lock.lock();
        log(QStringLiteral("RESET -> ok"));
        lock.unlock();
        complete(client, 0, 0);
        return;
    case USBDEVFS_CLEAR_HALT:
    // No bulk URB here ends in a stall, so there is no halt to clear.
    case USBDEVFS_RESETEP:
        complete(client, 0, 0);
        return;
    // The synchronous form of a control transfer. It shares control_answer() with control_urb(),
    // so both ways give the same descriptors.
    case USBDEVFS_CONTROL: {
        auto ct = resolve(arg, 0, sizeof(usbdevfs_ctrltransfer));
        const auto* transfer = as<usbdevfs_ctrltransfer>(ct.get());
        const usb_ctrlrequest setup{transfer->bRequestType, transfer->bRequest, transfer->wValue, transfer->wIndex,
                                    transfer->wLength};
        bool stall = false;
        lock.lock();
        const std::vector<std::uint8_t> answer = control_answer(dev, setup, &stall);
        lock.unlock();
        if (stall) {
            // EPIPE is how usbfs reports a stalled control request.
            complete(client, -1, EPIPE);
            return;
        }
        // A host often asks for the first 9 bytes of the configuration to learn its length; it
        // then gets 9 of the 32 bytes and asks again for all of them.
        const std::size_t n = std::min<std::size_t>(answer.size(), transfer->wLength);
        if (n > 0) {
            auto data = resolve(ct.get(), offsetof(usbdevfs_ctrltransfer, data), transfer->wLength);
            std::memcpy(data->data, answer.data(), n);
        }
        complete(client, long(n), 0);
        return;
    }
    default:
        complete(client, -1, ENOTTY);
        return;
    }
}

// Takes a URB in two stages: the checks run under the lock, the copy of the buffer without it, and
// then the lock is taken again to queue the URB. Control requests are answered on the spot, while
// bulk URBs wait for the test thread.
void UmockdevConsole::Core::submit_urb(const DevicePtr& dev_ptr, UMockdevIoctlClient* client, UMockdevIoctlData* arg)
{
    EmulatedDevice& dev = *dev_ptr;
    auto urb = std::make_unique<PendingUrb>();
    urb->client = client;
    // Has to come before resolve(), which replaces the client's pointer in the argument with a
    // local address. Later discards are matched against this value.
    std::memcpy(&urb->client_addr, arg->data, std::min<std::size_t>(sizeof urb->client_addr, arg->data_len));
    urb->urb_data = resolve(arg, 0, sizeof(usbdevfs_urb));
    if (!urb->urb_data) {
        complete(client, -1, EFAULT);
        return;
    }
    const auto* raw = as<usbdevfs_urb>(urb->urb_data.get());
    urb->type = raw->type;
    urb->endpoint = raw->endpoint;
    // A negative length counts as zero instead of wrapping to a huge unsigned number.
    urb->length = raw->buffer_length > 0 ? std::size_t(raw->buffer_length) : 0;

    std::unique_lock lock(mutex);
    if (dev.gone) {
        complete(client, -1, ENODEV);
        return;
    }
    const bool control = urb->type == USBDEVFS_URB_TYPE_CONTROL && urb->endpoint == 0;
    const bool bulk_in = urb->type == USBDEVFS_URB_TYPE_BULK && urb->endpoint == UmockdevConsole::in_endpoint;
    const bool bulk_out = urb->type == USBDEVFS_URB_TYPE_BULK && urb->endpoint == UmockdevConsole::out_endpoint;
    if (!control && !bulk_in && !bulk_out) {
        complete(client, -1, ENOENT);
        return;
    }
    if (!control) {
        // The bulk endpoints belong to configuration 1 and do not exist without it.
        if (dev.configuration != 1) {
            complete(client, -1, ENOENT);
            return;
        }
        // usbfs claims the interface on a first transfer; a bound driver stops it.
        if (!dev.driver.empty()) {
            complete(client, -1, EBUSY);
            return;
        }
        dev.claims[client] |= 1u;
    }
    lock.unlock();

    // The copy of the buffer happens here, outside the lock: a console thread
    // only ever sees URBs that are complete.
    if (urb->length > 0) {
        urb->buffer = resolve(urb->urb_data.get(), offsetof(usbdevfs_urb, buffer), urb->length);
        if (!urb->buffer) {
            complete(client, -1, EFAULT);
            return;
        }
    }

    lock.lock();
    // unplug() may have run during the copy. It has emptied the pending queues by then, so a URB
    // added now would stay there unfinished.
    if (dev.gone) {
        complete(client, -1, ENODEV);
        return;
    }
    // The submit is answered before the URB enters a queue, and the lock is still held. So no
    // other thread can finish the URB, and the client cannot reap it, ahead of this answer.
    complete(client, 0, 0);
    if (control) {
        control_urb(dev, std::move(urb));
    } else if (bulk_out) {
        dev.out_pending.push_back(std::move(urb));
    } else {
        dev.in_pending.push_back(std::move(urb));
    }
    // Wakes send_to_host() and receive_from_host() as well as the two wait_for_host calls, which
    // all sleep on this condition.
    changed.notify_all();
}

// Runs with the mutex held by submit_urb(). The buffer of a control URB begins with the 8-byte
// setup packet and the data stage follows it.
void UmockdevConsole::Core::control_urb(EmulatedDevice& dev, UrbPtr urb)
{
    if (urb->length < sizeof(usb_ctrlrequest)) {
        finish(dev, std::move(urb), -EINVAL);
        return;
    }
    usb_ctrlrequest setup{};
    std::memcpy(&setup, urb->buffer->data, sizeof setup);
    bool stall = false;
    const std::vector<std::uint8_t> answer = control_answer(dev, setup, &stall);
    if (stall) {
        finish(dev, std::move(urb), -EPIPE);
        return;
    }
    // For a 72-byte buffer and a requested length of 18, the room is the smaller of 64 and 18, so
    // at most 18 bytes are copied.
    const std::size_t room = std::min<std::size_t>(urb->length - sizeof setup, setup.wLength);
    const std::size_t n = std::min(answer.size(), room);
    std::memcpy(urb->buffer->data + sizeof setup, answer.data(), n);
    // The setup packet is not counted, in keeping with the actual length that usbfs reports.
    urb->done = n;
    finish(dev, std::move(urb), 0);
}

// Answers the few standard device requests that read data; any other request, including all those
// that send data to the device, ends in a stall. The caller trims the answer to the length the
// host asked for.
std::vector<std::uint8_t> UmockdevConsole::Core::control_answer(const EmulatedDevice& dev, const usb_ctrlrequest& setup,
                                                                bool* stall)
{
    *stall = false;
    if (setup.bRequestType == USB_DIR_IN && setup.bRequest == USB_REQ_GET_DESCRIPTOR) {
        const std::uint8_t type = std::uint8_t(setup.wValue >> 8);
        const std::uint8_t index = std::uint8_t(setup.wValue & 0xff);
        // The first 18 stored bytes are the device descriptor, and all the rest is configuration
        // 0.
        if (type == USB_DT_DEVICE)
            return {dev.descriptors.begin(), dev.descriptors.begin() + 18};
        if (type == USB_DT_CONFIG && index == 0)
            return {dev.descriptors.begin() + 18, dev.descriptors.end()};
        if (type == USB_DT_STRING) {
            auto s = string_descriptor(index);
            // An index without a text falls through to the stall at the end.
            if (!s.empty())
                return s;
        }
    } else if (setup.bRequestType == USB_DIR_IN && setup.bRequest == USB_REQ_GET_CONFIGURATION) {
        return {std::uint8_t(dev.configuration)};
    } else if (setup.bRequestType == USB_DIR_IN && setup.bRequest == USB_REQ_GET_STATUS) {
        return {0, 0};
    }
    *stall = true;
    return {};
}

// Hands the client its oldest finished URB. The queue is searched before the device state matters,
// so URBs that unplug() ended are still delivered; ENODEV comes only after the last of them.
void UmockdevConsole::Core::reap_urb(const DevicePtr& dev_ptr, UMockdevIoctlClient* client, UMockdevIoctlData* arg)
{
    EmulatedDevice& dev = *dev_ptr;
    std::unique_lock lock(mutex);
    // Several clients may share the queue, and a URB can be returned only to the handle that
    // submitted it.
    const auto it = std::find_if(dev.finished.begin(), dev.finished.end(),
                                 [&](const UrbPtr& urb) { return urb->client == client; });
    if (it == dev.finished.end()) {
        lock.unlock();
        complete(client, -1, dev.gone ? ENODEV : EAGAIN);
        return;
    }
    UrbPtr urb = std::move(*it);
    dev.finished.erase(it);
    // Taking the last finished URB fills the FIFO again, so that libusb goes back to sleep.
    sync_fifo(dev);
    lock.unlock();

    auto* raw = as<usbdevfs_urb>(urb->urb_data.get());
    // Status and length have to be in the local copy before the request completes, as that is when
    // the client receives them.
    raw->status = urb->status;
    raw->actual_length = int(urb->done);
    auto slot = resolve(arg, 0, sizeof(void*));
    // The slot receives a pointer to the URB, which umockdev translates into the client's own
    // address. The URB object stays alive until this method returns, so its copies outlast the
    // completion.
    if (!slot || !umockdev_ioctl_data_set_ptr(slot.get(), 0, urb->urb_data.get())) {
        complete(client, -1, EFAULT);
        return;
    }
    complete(client, 0, 0);
}

// Runs when a client handle goes away. Its URBs are dropped from all three queues without being
// finished, since nobody is left to reap them.
void UmockdevConsole::Core::client_vanished(const DevicePtr& dev_ptr, UMockdevIoctlClient* client)
{
    EmulatedDevice& dev = *dev_ptr;
    const std::lock_guard lock(mutex);
    dev.claims.erase(client);
    const auto owned = [&](const UrbPtr& urb) { return urb->client == client; };
    for (auto* queue : {&dev.in_pending, &dev.out_pending, &dev.finished})
        queue->erase(std::remove_if(queue->begin(), queue->end(), owned), queue->end());
    // The erased URBs may have been the last finished ones, in which case the FIFO has to be
    // filled again.
    sync_fifo(dev);
    changed.notify_all();
}

// Looks for part of the library name anywhere in the variable, so the path and a version suffix do
// not matter. The dynamic loader reads LD_PRELOAD at program start; setting it later would pass
// this check without loading the library.
bool UmockdevConsole::preload_active()
{
    const char* preload = std::getenv("LD_PRELOAD");
    return preload && std::strstr(preload, "libumockdev-preload");
}

UmockdevConsole::UmockdevConsole() : m_core(std::make_shared<Core>())
{
    if (!preload_active())
        throw std::runtime_error("libumockdev-preload is not loaded; run under umockdev-wrapper");
    // umockdev copies every URB through fresh heap blocks; with glibc's
    // dynamic mmap threshold these become page-faulting mmaps.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // Freed blocks stay in the heap for reuse instead of being returned to the kernel and faulted
    // in again.
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
    // The preload library sleeps after every ioctl; the default slack makes
    // each of those sleeps several times longer.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);

    Core& core = *m_core;
    core.testbed.reset(umockdev_testbed_new());
    core.root = GCharPtr(umockdev_testbed_get_root_dir(core.testbed.get())).get();

    // libusb looks for usbfs at start-up and wants /dev/bus/usb populated, as
    // it always is on a real machine with its root hubs.
    const std::string bus_dir = core.root + "/dev/bus/usb/001";
    g_mkdir_with_parents(bus_dir.c_str(), 0755);
    const std::string hub_node = bus_dir + "/001";
    // An empty regular file is enough for the hub, as it only has to exist; no ioctl handler is
    // attached to it.
    const int fd = ::open(hub_node.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd >= 0)
        ::close(fd);

    // clang-format off
    const char* hub_attributes[] = {
        "busnum", "1",
        "devnum", "1",
        "speed", "480",
        "bConfigurationValue", "1",
        "idVendor", "1d6b",
        "idProduct", "0002",
        nullptr};
    const char* hub_properties[] = {
        "SUBSYSTEM", "usb",
        "DEVTYPE", "usb_device",
        "BUSNUM", "001",
        "DEVNUM", "001",
        "DEVNAME", "/dev/bus/usb/001/001",
        nullptr};
    // clang-format on
    GCharPtr hub(umockdev_testbed_add_devicev(core.testbed.get(), "usb", "usb1", nullptr,
                                              const_cast<gchar**>(hub_attributes),
                                              const_cast<gchar**>(hub_properties)));
    if (!hub)
        throw std::runtime_error("umockdev refused the root hub");
    // The console is later added as a child of this path, so the hub has to exist before the first
    // plug().
    core.hub_syspath = hub.get();
    auto descriptors = root_hub_descriptors();
    umockdev_testbed_set_attribute_binary(core.testbed.get(), core.hub_syspath.c_str(), "descriptors",
                                          descriptors.data(), int(descriptors.size()));
}

// Takes the testbed down in steps: unplug, disconnect the handlers, drop the testbed, then release
// the devices. Clients that still hold a handle get no answers from this object once the signals
// are disconnected.
UmockdevConsole::~UmockdevConsole()
{
    if (is_plugged())
        unplug();
    Core& core = *m_core;
    std::vector<DevicePtr> devices;
    {
        const std::lock_guard lock(core.mutex);
        // Working on a copy lets the signals be disconnected without holding the mutex, which the
        // handlers themselves take.
        devices = core.devices;
    }
    for (const DevicePtr& dev : devices) {
        // Each disconnect frees a HandlerContext. Without it, core, device, handler and context
        // would keep each other alive.
        for (const gulong id : dev->signal_ids)
            g_signal_handler_disconnect(dev->handler.get(), id);
        dev->signal_ids.clear();
    }
    core.testbed.reset();
    const std::lock_guard lock(core.mutex);
    for (const DevicePtr& dev : core.devices) {
        dev->in_pending.clear();
        dev->out_pending.clear();
        dev->finished.clear();
    }
    core.devices.clear();
}

int UmockdevConsole::plug()
{
    return plug(PlugOptions{});
}

// Plugs a console and returns its address. Only one can be current, so a console already present
// is unplugged first. Throws std::runtime_error when the testbed or the device node cannot be set
// up.
int UmockdevConsole::plug(const PlugOptions& options)
{
    if (is_plugged())
        unplug();
    Core& core = *m_core;
    auto dev = std::make_shared<EmulatedDevice>();
    {
        const std::lock_guard lock(core.mutex);
        dev->address = core.next_address++;
        // The transfer sizes and the control log start afresh with each plug; they remain readable
        // after an unplug.
        core.out_sizes.clear();
        core.control_log.clear();
    }
    dev->options = options;
    dev->driver = options.kernel_driver.toStdString();
    char devnum[8];
    // The node name and DEVNUM use three digits, so address 2 becomes 002, while the devnum
    // attribute holds the plain 2.
    std::snprintf(devnum, sizeof devnum, "%03d", dev->address);
    dev->devnode = std::string("/dev/bus/usb/001/") + devnum;
    dev->node_path = core.root + dev->devnode;
    dev->descriptors = console_device_descriptor();
    const auto config = console_configuration(options.in_endpoint_first);
    dev->descriptors.insert(dev->descriptors.end(), config.begin(), config.end());

    // A named string is needed here because the attribute array below stores only a pointer into
    // it.
    const std::string address = std::to_string(dev->address);
    // clang-format off
    const char* attributes[] = {
        "busnum", "1",
        "devnum", address.c_str(),
        "speed", "480",
        "bConfigurationValue", "1",
        "bNumConfigurations", "1",
        "bMaxPacketSize0", "64",
        "idVendor", "057e",
        "idProduct", "3000",
        "manufacturer", "Nintendo Co., Ltd.",
        "product", "Nintendo Switch",
        nullptr};
    const char* properties[] = {
        "SUBSYSTEM", "usb",
        "DEVTYPE", "usb_device",
        "BUSNUM", "001",
        "DEVNUM", devnum,
        "DEVNAME", dev->devnode.c_str(),
        "PRODUCT", "57e/3000/100",
        nullptr};
    // clang-format on
    GCharPtr syspath(umockdev_testbed_add_devicev(core.testbed.get(), "usb", "1-1", core.hub_syspath.c_str(),
                                                  const_cast<gchar**>(attributes), const_cast<gchar**>(properties)));
    if (!syspath)
        throw std::runtime_error("umockdev refused the console");
    dev->syspath = syspath.get();
    umockdev_testbed_set_attribute_binary(core.testbed.get(), dev->syspath.c_str(), "descriptors",
                                          dev->descriptors.data(), int(dev->descriptors.size()));

    ::unlink(dev->node_path.c_str());
    // mkfifo() fails on an existing path, hence the unlink just before.
    if (::mkfifo(dev->node_path.c_str(), 0666) != 0)
        throw std::runtime_error("cannot create the console's device node");
    // On Linux, opening a FIFO for reading and writing does not wait for a peer, and it lets this
    // one descriptor both fill and drain the pipe. O_NONBLOCK is what ends the loops in
    // sync_fifo().
    dev->fifo_fd = ::open(dev->node_path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (dev->fifo_fd < 0)
        throw std::runtime_error("cannot open the console's device node");
    // Nothing has finished yet, so the FIFO starts full and a host that polls it sleeps.
    Core::sync_fifo(*dev);

    dev->handler.reset(umockdev_ioctl_base_new());
    const auto connect = [&](const char* signal, GCallback callback) {
        // GLib takes over the context on release() and gives it back to free_context(). Each
        // signal gets a context of its own, so none is freed twice.
        auto context = std::make_unique<HandlerContext>(HandlerContext{m_core, dev});
        const gulong id = g_signal_connect_data(dev->handler.get(), signal, callback, context.release(), free_context,
                                                GConnectFlags(0));
        dev->signal_ids.push_back(id);
    };
    connect("handle-ioctl", G_CALLBACK(on_handle_ioctl));
    connect("client-vanished", G_CALLBACK(on_client_vanished));
    GError* raw_error = nullptr;
    if (!umockdev_testbed_attach_ioctl(core.testbed.get(), dev->devnode.c_str(), dev->handler.get(), &raw_error)) {
        GErrorPtr error(raw_error);
        throw std::runtime_error(std::string("cannot attach the ioctl handler: ") + error->message);
    }

    {
        // The device becomes current before the final event is sent, since a host may open it as
        // soon as it sees that event.
        const std::lock_guard lock(core.mutex);
        core.current = dev;
        core.devices.push_back(dev);
    }
    // add_devicev announced the device before its descriptors existed, so
    // libusb may have dropped it; announce it again now that it is whole.
    umockdev_testbed_uevent(core.testbed.get(), dev->syspath.c_str(), "add");
    return dev->address;
}

// Removes the current console, or does nothing when there is none. Pending URBs are moved to the
// finished queue with -ESHUTDOWN, which drains the FIFO and so wakes the host to reap them. The
// device stays in the list, so older handles still get answers.
void UmockdevConsole::unplug()
{
    Core& core = *m_core;
    DevicePtr dev;
    {
        const std::lock_guard lock(core.mutex);
        dev = std::move(core.current);
        core.current.reset();
        if (!dev)
            return;
        // Set under the same lock that guards the queues, so submit_urb() cannot add a URB after
        // they are emptied below.
        dev->gone = true;
        dev->driver.clear();
        for (auto* queue : {&dev->in_pending, &dev->out_pending}) {
            while (!queue->empty()) {
                // The count of bytes already moved is kept, so a half-consumed write is reported
                // with its partial length.
                UrbPtr urb = std::move(queue->front());
                queue->pop_front();
                urb->status = -ESHUTDOWN;
                dev->finished.push_back(std::move(urb));
            }
        }
        Core::sync_fifo(*dev);
        core.changed.notify_all();
    }
    // The uevent needs the device still in sysfs; removing it sends none.
    umockdev_testbed_uevent(core.testbed.get(), dev->syspath.c_str(), "remove");
    umockdev_testbed_remove_device(core.testbed.get(), dev->syspath.c_str());
    ::unlink(dev->node_path.c_str());
}

bool UmockdevConsole::is_plugged() const
{
    const std::lock_guard lock(m_core->mutex);
    return m_core->current != nullptr;
}

int UmockdevConsole::device_address() const
{
    const std::lock_guard lock(m_core->mutex);
    return m_core->current ? m_core->current->address : 0;
}

// Sends data by filling the host's pending reads in order; an empty string means success. 100
// bytes against reads of 64 bytes fill one with 64 and the next with 36. The limit covers the
// whole call, not each read.
QString UmockdevConsole::send_to_host(const QByteArray& data, Limit limit)
{
    Core& core = *m_core;
    const auto deadline = Clock::now() + limit;
    std::unique_lock lock(core.mutex);
    // Keeps the device this call started with, so a replug in the meantime ends the call with an
    // error instead of continuing on the new console.
    const DevicePtr dev = core.current;
    if (!dev)
        return QStringLiteral("no console plugged");
    qsizetype sent = 0;
    // The body runs at least once, so empty data still ends one host read, with zero bytes.
    do {
        const bool ready
            = core.changed.wait_until(lock, deadline, [&] { return dev->gone || !dev->in_pending.empty(); });
        // Tested ahead of the timeout because a removed console also satisfies the wait.
        if (dev->gone)
            return QStringLiteral("console unplugged after %1 of %2 bytes sent").arg(sent).arg(data.size());
        if (!ready)
            return QStringLiteral("the host read %1 of %2 bytes within %3")
                .arg(sent)
                .arg(data.size())
                .arg(millis(limit));
        UrbPtr urb = std::move(dev->in_pending.front());
        dev->in_pending.pop_front();
        const std::size_t n = std::min<std::size_t>(std::size_t(data.size() - sent), urb->length);
        if (n > 0)
            std::memcpy(urb->buffer->data, data.constData() + sent, n);
        urb->done = n;
        sent += qsizetype(n);
        core.finish(*dev, std::move(urb), 0);
    } while (sent < data.size());
    return {};
}

// Takes at most max_len bytes from the oldest host write and does not join several writes. With a
// 100-byte write and max_len 16, the first call returns 16 bytes and the URB stays in front with
// 84 left for the next call.
QString UmockdevConsole::receive_from_host(std::size_t max_len, QByteArray* data, Limit limit)
{
    Core& core = *m_core;
    data->clear();
    std::unique_lock lock(core.mutex);
    const DevicePtr dev = core.current;
    if (!dev)
        return QStringLiteral("no console plugged");
    const bool ready = core.changed.wait_for(lock, limit, [&] { return dev->gone || !dev->out_pending.empty(); });
    if (dev->gone)
        return QStringLiteral("console unplugged while receiving");
    if (!ready)
        return QStringLiteral("the host wrote nothing within %1").arg(millis(limit));
    PendingUrb& urb = *dev->out_pending.front();
    // A write that timed out untouched and was sent again is one transfer on
    // the wire, not two: count what the console takes data from.
    if (urb.done == 0)
        core.out_sizes.push_back(urb.length);
    const std::size_t n = std::min(max_len, urb.length - urb.done);
    if (n > 0)
        data->append(reinterpret_cast<const char*>(urb.buffer->data) + urb.done, qsizetype(n));
    urb.done += n;
    // The host's write completes only when all its bytes have been taken, so a slow console holds
    // the host back. A write of zero bytes completes at once.
    if (urb.done == urb.length) {
        UrbPtr done = std::move(dev->out_pending.front());
        dev->out_pending.pop_front();
        core.finish(*dev, std::move(done), 0);
    }
    return {};
}

// Joins as many host writes as it takes to reach the length, under one common deadline. On an
// error, data keeps what had arrived until then.
QString UmockdevConsole::receive_exactly(std::size_t len, QByteArray* data, Limit limit)
{
    const auto deadline = Clock::now() + limit;
    data->clear();
    while (std::size_t(data->size()) < len) {
        const auto left = std::chrono::duration_cast<Limit>(deadline - Clock::now());
        QByteArray part;
        // Once the deadline has passed, the wait is clamped to zero, so bytes already queued are
        // still taken and the call fails only when there are none.
        if (QString error = receive_from_host(len - std::size_t(data->size()), &part, std::max(left, Limit(0)));
            !error.isEmpty())
            return QStringLiteral("%1 (after %2 of %3 bytes)").arg(error).arg(data->size()).arg(len);
        data->append(part);
    }
    return {};
}

bool UmockdevConsole::wait_for_host_read(Limit limit) const
{
    std::unique_lock lock(m_core->mutex);
    // Looks up the current device anew at each wake-up, so it may be called before plug(). The URB
    // is left in its queue for send_to_host().
    return m_core->changed.wait_for(lock, limit,
                                    [&] { return m_core->current && !m_core->current->in_pending.empty(); });
}

bool UmockdevConsole::wait_for_host_write(Limit limit) const
{
    std::unique_lock lock(m_core->mutex);
    // As with reads, the write is only seen and not consumed, so it does not yet count in the
    // transfer sizes.
    return m_core->changed.wait_for(lock, limit,
                                    [&] { return m_core->current && !m_core->current->out_pending.empty(); });
}

// A header is 16 bytes: the magic and three little-endian words. A data size of 0x1234 is written
// as 34 12 00 00.
QByteArray UmockdevConsole::dbi_header(std::uint32_t type, std::uint32_t id, std::uint32_t data_size)
{
    QByteArray header("DBI0");
    for (const std::uint32_t value : {type, id, data_size})
        for (int i = 0; i < 4; ++i)
            header.append(char((value >> (8 * i)) & 0xff));
    return header;
}

namespace {

// Checks a header the host sent against what DBI expects next.
QString check_header(const QByteArray& header, std::uint32_t type, std::uint32_t id, std::uint32_t* data_size)
{
    if (header.size() != 16 || !header.startsWith("DBI0"))
        return QStringLiteral("expected a 16-byte DBI0 header, got %1").arg(QString::fromLatin1(header.toHex(' ')));
    const std::uint32_t got_type = read_le32(header.constData() + 4);
    const std::uint32_t got_id = read_le32(header.constData() + 8);
    if (got_type != type || got_id != id)
        return QStringLiteral("expected header type %1 id %2, got type %3 id %4")
            .arg(type)
            .arg(id)
            .arg(got_type)
            .arg(got_id);
    // Callers that do not need the size may pass null. It is stored only once type and id have
    // matched.
    if (data_size)
        *data_size = read_le32(header.constData() + 12);
    return {};
}

constexpr std::uint32_t request_type = 0;
constexpr std::uint32_t response_type = 1;
constexpr std::uint32_t ack_type = 2;
constexpr std::uint32_t exit_id = 0;
constexpr std::uint32_t file_range_id = 2;
constexpr std::uint32_t list_id = 3;

} // namespace

// Walks through the list exchange: request, response header with the payload size,
// acknowledgement, payload. The payload is awaited only after the acknowledgement. Each step gets
// the full limit, so the whole call can take longer, and names is changed only on success.
QString UmockdevConsole::dbi_list(QStringList* names, Limit limit)
{
    QByteArray reply;
    std::uint32_t size = 0;
    if (QString e = send_to_host(dbi_header(request_type, list_id, 0), limit); !e.isEmpty())
        return QStringLiteral("LIST header: ") + e;
    if (QString e = receive_from_host(16, &reply, limit); !e.isEmpty())
        return QStringLiteral("LIST response: ") + e;
    if (QString e = check_header(reply, response_type, list_id, &size); !e.isEmpty())
        return QStringLiteral("LIST response: ") + e;
    if (QString e = send_to_host(dbi_header(ack_type, list_id, 0), limit); !e.isEmpty())
        return QStringLiteral("LIST acknowledgement: ") + e;
    QByteArray payload;
    if (QString e = receive_exactly(size, &payload, limit); !e.isEmpty())
        return QStringLiteral("LIST payload: ") + e;
    // An empty payload fails here too, so a host with nothing to offer gives an error and not an
    // empty list.
    if (!payload.endsWith('\n'))
        return QStringLiteral("LIST payload does not end with a line feed");
    // Without this, splitting "a\nb\n" would give a third, empty name.
    payload.chop(1);
    *names = QString::fromUtf8(payload).split(QLatin1Char('\n'));
    return {};
}

// Asks for a range up to the point where the host starts to send it; dbi_receive_range_data() has
// to follow to take the data. The split lets a test act between the two, for example by
// unplugging.
QString UmockdevConsole::dbi_request_range(const QString& name, std::uint64_t offset, std::uint32_t size, Limit limit)
{
    QByteArray body;
    for (int i = 0; i < 4; ++i)
        body.append(char((size >> (8 * i)) & 0xff));
    for (int i = 0; i < 8; ++i)
        body.append(char((offset >> (8 * i)) & 0xff));
    // Size, offset and these four zero bytes make up a fixed part of 16 bytes, after which the
    // name runs to the end of the body. A 5-byte name gives a body of 21 bytes.
    body.append(QByteArray(4, '\0'));
    body.append(name.toUtf8());

    QByteArray reply;
    std::uint32_t echoed = 0;
    if (QString e = send_to_host(dbi_header(request_type, file_range_id, std::uint32_t(body.size())), limit);
        !e.isEmpty())
        return QStringLiteral("FILE_RANGE header: ") + e;
    if (QString e = receive_from_host(16, &reply, limit); !e.isEmpty())
        return QStringLiteral("FILE_RANGE ACK: ") + e;
    if (QString e = check_header(reply, ack_type, file_range_id, &echoed); !e.isEmpty())
        return QStringLiteral("FILE_RANGE ACK: ") + e;
    // The host has to echo the body size before the body is sent, so a header it misread is
    // noticed here.
    if (echoed != std::uint32_t(body.size()))
        return QStringLiteral("FILE_RANGE ACK carries %1, not the body size %2").arg(echoed).arg(body.size());
    if (QString e = send_to_host(body, limit); !e.isEmpty())
        return QStringLiteral("FILE_RANGE body: ") + e;
    if (QString e = receive_from_host(16, &reply, limit); !e.isEmpty())
        return QStringLiteral("FILE_RANGE response: ") + e;
    if (QString e = check_header(reply, response_type, file_range_id, &echoed); !e.isEmpty())
        return QStringLiteral("FILE_RANGE response: ") + e;
    // At this stage the same field carries the length of the range, no longer that of the body.
    if (echoed != size)
        return QStringLiteral("FILE_RANGE response carries %1, not the range size %2").arg(echoed).arg(size);
    if (QString e = send_to_host(dbi_header(ack_type, file_range_id, size), limit); !e.isEmpty())
        return QStringLiteral("FILE_RANGE acknowledgement: ") + e;
    return {};
}

// Collects the range in pieces of at most 1 MiB: 2.5 MiB take at least three calls, and more when
// the host writes in smaller transfers. All pieces share one deadline.
QString UmockdevConsole::dbi_receive_range_data(std::size_t size, QByteArray* data, Limit limit)
{
    const auto deadline = Clock::now() + limit;
    data->clear();
    while (std::size_t(data->size()) < size) {
        const auto left = std::max(std::chrono::duration_cast<Limit>(deadline - Clock::now()), Limit(0));
        QByteArray part;
        const std::size_t want = std::min(one_mib, size - std::size_t(data->size()));
        if (QString e = receive_from_host(want, &part, left); !e.isEmpty())
            return QStringLiteral("range data: %1 (after %2 of %3 bytes)").arg(e).arg(data->size()).arg(size);
        data->append(part);
    }
    return {};
}

// The limit applies to each step of the request and then once more to the data, so the total can
// exceed it.
QString UmockdevConsole::dbi_file_range(const QString& name, std::uint64_t offset, std::uint32_t size, QByteArray* data,
                                        Limit limit)
{
    if (QString e = dbi_request_range(name, offset, size, limit); !e.isEmpty())
        return e;
    return dbi_receive_range_data(size, data, limit);
}

// The exchange ends with the host's response; unlike the list and range requests, no
// acknowledgement follows.
QString UmockdevConsole::dbi_exit(Limit limit)
{
    QByteArray reply;
    if (QString e = send_to_host(dbi_header(request_type, exit_id, 0), limit); !e.isEmpty())
        return QStringLiteral("EXIT header: ") + e;
    if (QString e = receive_from_host(16, &reply, limit); !e.isEmpty())
        return QStringLiteral("EXIT response: ") + e;
    std::uint32_t size = 0;
    if (QString e = check_header(reply, response_type, exit_id, &size); !e.isEmpty())
        return QStringLiteral("EXIT response: ") + e;
    if (size != 0)
        return QStringLiteral("EXIT response carries data size %1").arg(size);
    return {};
}

// Returns a copy taken under the lock, with one entry per host write in the order the console
// began to take them.
std::vector<std::size_t> UmockdevConsole::out_transfer_sizes() const
{
    const std::lock_guard lock(m_core->mutex);
    return m_core->out_sizes;
}

// Lets a test count only the transfers that come after some point in the session.
void UmockdevConsole::clear_out_transfer_sizes()
{
    const std::lock_guard lock(m_core->mutex);
    m_core->out_sizes.clear();
}

QStringList UmockdevConsole::control_log() const
{
    const std::lock_guard lock(m_core->mutex);
    return m_core->control_log;
}

// Also false when no console is plugged, so it does not tell a detached driver from a missing
// device.
bool UmockdevConsole::kernel_driver_bound() const
{
    const std::lock_guard lock(m_core->mutex);
    return m_core->current && !m_core->current->driver.empty();
}

// The script starts at once on its own thread and stores its outcome through this, so the object
// has to stay at its address until the thread ends.
ConsoleScript::ConsoleScript(std::function<QString()> script)
    : m_thread([this, script = std::move(script)] { m_result = script(); })
{ }

// Waits for the script, so that it cannot write its result into a destroyed object. A script
// without time limits would block here.
ConsoleScript::~ConsoleScript()
{
    if (m_thread.joinable())
        m_thread.join();
}

// Joining first makes the result complete and visible to the caller. Later calls skip the join and
// return the same text.
QString ConsoleScript::result()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_result;
}
