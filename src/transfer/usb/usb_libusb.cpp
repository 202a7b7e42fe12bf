// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/usb/usb_libusb.h"

#include "transfer/usb/libusb_ptr.h"

#include <QMutex>

#include <climits>

namespace {

// Finds the console through libusb, prepares it and hands back a device for bulk reads and writes.
// An attempt runs in a fixed order: shared context, device search, open, port reset, kernel driver
// detach, configuration, endpoint lookup, interface claim. A step that fails ends the attempt and
// leaves its reason in the message, while an absent console leaves the message empty. The opened
// device holds the context, the handle and both endpoint addresses itself, so it does not need the
// backend afterwards.
constexpr std::uint16_t SWITCH_VENDOR_ID = 0x057E;
constexpr std::uint16_t SWITCH_PRODUCT_ID = 0x3000;
constexpr int INTERFACE_NUMBER = 0;

// All three parts go into one arg() call, so a percent sign inside a libusb text is not taken for
// a placeholder. A refused open reads "open: LIBUSB_ERROR_ACCESS (...)", with libusb's own
// description in the brackets.
QString describe(const char* what, int code)
{
    return QStringLiteral("%1: %2 (%3)")
        .arg(QLatin1String(what), QLatin1String(libusb_error_name(code)), QString::fromUtf8(libusb_strerror(code)));
}

// The byte count is kept on failures too, because libusb can move part of a transfer before its
// time limit. A read that gets 512 of 4096 bytes and then times out comes back with transferred
// 512 and UsbError::timeout.
UsbTransferResult classify(int rc, int transferred, const char* what)
{
    UsbTransferResult result;
    result.transferred = transferred > 0 ? std::size_t(transferred) : 0;
    switch (rc) {
    case LIBUSB_SUCCESS:
        return result;
    case LIBUSB_ERROR_TIMEOUT:
        result.error = UsbError::timeout;
        break;
    case LIBUSB_ERROR_NO_DEVICE:
        result.error = UsbError::no_device;
        break;
    default:
        // IO and PIPE errors after an unplug end up here too; the worker
        // treats every non-time-out error as a lost link and reconnects.
        result.error = UsbError::other;
        break;
    }
    result.message = describe(what, rc);
    return result;
}

// A claimed interface 0 on an open handle. Destruction releases the
// interface, then closes the handle (auto-detach re-attaches the kernel
// driver on release), then drops the context reference.
class LibusbDevice final : public UsbDevice
{
public:
    LibusbDevice(std::shared_ptr<libusb_context> ctx, LibusbHandlePtr handle, unsigned char in_ep, unsigned char out_ep)
        : m_ctx(std::move(ctx)), m_handle(std::move(handle)), in_ep(in_ep), out_ep(out_ep)
    { }

    ~LibusbDevice() override { libusb_release_interface(m_handle.get(), INTERFACE_NUMBER); }

    LibusbDevice(const LibusbDevice&) = delete;
    LibusbDevice& operator=(const LibusbDevice&) = delete;

    // A short read is a success in libusb, so callers must go by transferred and not by max_len.
    // libusb takes a timeout of 0 as no limit at all.
    UsbTransferResult read(std::byte* buffer, std::size_t max_len, int timeout_ms) override
    {
        int transferred = 0;
        // libusb counts in int, so a larger request is cut rather than wrapped to a negative
        // length: 3221225472 becomes 2147483647.
        const int len = int(std::min<std::size_t>(max_len, INT_MAX));
        const int rc = libusb_bulk_transfer(m_handle.get(), in_ep, reinterpret_cast<unsigned char*>(buffer), len,
                                            &transferred, static_cast<unsigned int>(timeout_ms));
        return classify(rc, transferred, "bulk read");
    }

    UsbTransferResult write(const std::byte* data, std::size_t len, int timeout_ms) override
    {
        int transferred = 0;
        const int n = int(std::min<std::size_t>(len, INT_MAX));
        // libusb takes a non-const buffer for both directions; an OUT transfer
        // only reads it.
        auto* buffer = const_cast<unsigned char*>(reinterpret_cast<const unsigned char*>(data));
        const int rc = libusb_bulk_transfer(m_handle.get(), out_ep, buffer, n, &transferred,
                                            static_cast<unsigned int>(timeout_ms));
        return classify(rc, transferred, "bulk write");
    }

private:
    std::shared_ptr<libusb_context> m_ctx; // declared first: destroyed last
    LibusbHandlePtr m_handle;
    unsigned char in_ep;
    unsigned char out_ep;
};

class LibusbBackend final : public UsbBackend
{
public:
    OpenResult open_console(const std::function<void()>& sleep_after_reset) override
    {
        OpenResult result;
        result.status = OpenStatus::failed;

        std::shared_ptr<libusb_context> ctx = context(result.message);
        if (!ctx)
            return result;

        LibusbDevicePtr device = find_console(ctx.get(), result.message);
        if (!device) {
            // find_console() returns null both for an absent console and for a failed device list;
            // the empty message tells them apart.
            result.status = result.message.isEmpty() ? OpenStatus::not_found : OpenStatus::failed;
            return result;
        }

        libusb_device_handle* raw_handle = nullptr;
        if (const int rc = libusb_open(device.get(), &raw_handle); rc != LIBUSB_SUCCESS) {
            result.message = describe("open", rc);
            // On Windows a device without a WinUSB-class driver answers
            // NOT_SUPPORTED: for the user it is the same missing access.
            if (rc == LIBUSB_ERROR_ACCESS || rc == LIBUSB_ERROR_NOT_SUPPORTED)
                result.status = OpenStatus::no_permission;
            return result;
        }
        // Owned from here on, so an early return closes the handle. It is declared after ctx and
        // device and therefore goes before either of them.
        LibusbHandlePtr handle(raw_handle);

        if (const int rc = libusb_reset_device(handle.get()); rc != LIBUSB_SUCCESS) {
            // NOT_FOUND means the console re-enumerated under a new address;
            // the next attempt finds it again.
            result.message = describe("port reset", rc);
            return result;
        }
        if (sleep_after_reset)
            sleep_after_reset();

        // A bound kernel driver makes SET_CONFIGURATION fail with EBUSY, so it
        // goes before that. Both calls answer NOT_SUPPORTED off Linux.
        libusb_set_auto_detach_kernel_driver(handle.get(), 1);
        if (libusb_kernel_driver_active(handle.get(), INTERFACE_NUMBER) == 1) {
            const int rc = libusb_detach_kernel_driver(handle.get(), INTERFACE_NUMBER);
            // NOT_FOUND means no driver was attached after all, for instance because it went away
            // since the check, and that is the state wanted here.
            if (rc != LIBUSB_SUCCESS && rc != LIBUSB_ERROR_NOT_FOUND) {
                result.message = describe("detach kernel driver", rc);
                return result;
            }
        }

        if (!set_first_configuration(device.get(), handle.get(), result.message))
            return result;

        unsigned char in_ep = 0;
        unsigned char out_ep = 0;
        // Reads the descriptor of the active configuration, so it has to follow
        // set_first_configuration().
        if (!find_endpoints(device.get(), in_ep, out_ep, result.message))
            return result;

        if (const int rc = libusb_claim_interface(handle.get(), INTERFACE_NUMBER); rc != LIBUSB_SUCCESS) {
            result.message = describe("claim interface", rc);
            return result;
        }

        result.status = OpenStatus::opened;
        // The claim passes to the device object, whose destructor releases it. A return added
        // between the claim and this line would have to release the interface itself.
        result.device = std::make_unique<LibusbDevice>(std::move(ctx), std::move(handle), in_ep, out_ep);
        return result;
    }

private:
    // Hands out a copy of the shared pointer, so the context lives until the backend and the last
    // device have both let go. After a failed libusb_init() m_ctx stays empty and the next call
    // tries again.
    std::shared_ptr<libusb_context> context(QString& error)
    {
        const QMutexLocker lock(&m_mutex);
        if (!m_ctx) {
            libusb_context* raw = nullptr;
            if (const int rc = libusb_init(&raw); rc != LIBUSB_SUCCESS) {
                error = describe("libusb_init", rc);
                return {};
            }
            m_ctx = std::shared_ptr<libusb_context>(raw, libusb_ptr::ContextExit{});
        }
        return m_ctx;
    }

    // The first 057e:3000 in libusb's list, with a reference of its own; null
    // with an empty `error` when none is attached.
    static LibusbDevicePtr find_console(libusb_context* ctx, QString& error)
    {
        libusb_device** list = nullptr;
        const ssize_t count = libusb_get_device_list(ctx, &list);
        if (count < 0) {
            error = describe("device list", int(count));
            return {};
        }
        // Taken over after the count check, since a negative count comes without a list.
        const LibusbDeviceListPtr owned_list(list);
        LibusbDevicePtr found;
        for (ssize_t i = 0; i < count && !found; ++i) {
            libusb_device_descriptor descriptor{};
            if (libusb_get_device_descriptor(list[i], &descriptor) != LIBUSB_SUCCESS)
                continue;
            if (descriptor.idVendor == SWITCH_VENDOR_ID && descriptor.idProduct == SWITCH_PRODUCT_ID)
                found.reset(libusb_ref_device(list[i]));
        }
        return found;
    }

    // Fetches the descriptor at index 0 but selects it by its bConfigurationValue, which is a
    // separate number: index 0 may well carry value 1.
    static bool set_first_configuration(libusb_device* device, libusb_device_handle* handle, QString& error)
    {
        libusb_config_descriptor* raw = nullptr;
        if (const int rc = libusb_get_config_descriptor(device, 0, &raw); rc != LIBUSB_SUCCESS) {
            error = describe("read first configuration", rc);
            return false;
        }
        const LibusbConfigPtr first(raw);
        const int value = first->bConfigurationValue;
        const int rc = libusb_set_configuration(handle, value);
        if (rc == LIBUSB_SUCCESS)
            return true;
        // Some platforms refuse to re-select the active configuration while
        // anything holds the device; that configuration is what we want anyway.
        int active = -1;
        // With value 1, BUSY passes if configuration 1 is active and fails if the device reports
        // 0, which is libusb's answer for an unconfigured device.
        if (rc == LIBUSB_ERROR_BUSY && libusb_get_configuration(handle, &active) == LIBUSB_SUCCESS && active == value)
            return true;
        error = describe("set configuration", rc);
        return false;
    }

    // Takes the first IN and the first OUT endpoint of interface 0, alternate setting 0. Callers
    // may use the two addresses only when it returns true.
    static bool find_endpoints(libusb_device* device, unsigned char& in_ep, unsigned char& out_ep, QString& error)
    {
        libusb_config_descriptor* raw = nullptr;
        if (const int rc = libusb_get_active_config_descriptor(device, &raw); rc != LIBUSB_SUCCESS) {
            error = describe("read active configuration", rc);
            return false;
        }
        const LibusbConfigPtr config(raw);
        bool have_in = false;
        bool have_out = false;
        for (int i = 0; i < config->bNumInterfaces; ++i) {
            const libusb_interface& iface = config->interface[i];
            for (int a = 0; a < iface.num_altsetting; ++a) {
                const libusb_interface_descriptor& alt = iface.altsetting[a];
                if (alt.bInterfaceNumber != INTERFACE_NUMBER || alt.bAlternateSetting != 0)
                    continue;
                for (int e = 0; e < alt.bNumEndpoints; ++e) {
                    const unsigned char address = alt.endpoint[e].bEndpointAddress;
                    // The top bit of the address is the direction: 0x81 is IN endpoint 1, 0x01 is
                    // OUT endpoint 1. The whole address is stored, as libusb_bulk_transfer() reads
                    // the direction from it.
                    if ((address & LIBUSB_ENDPOINT_IN) != 0) {
                        if (!have_in)
                            in_ep = address;
                        have_in = true;
                    } else {
                        if (!have_out)
                            out_ep = address;
                        have_out = true;
                    }
                }
            }
        }
        if (!have_in || !have_out) {
            error = QStringLiteral("interface 0 lacks an IN or an OUT endpoint");
            return false;
        }
        return true;
    }

    // Guards m_ctx, so that two first calls cannot both run libusb_init().
    QMutex m_mutex;
    std::shared_ptr<libusb_context> m_ctx;
};

} // namespace

// Does not touch libusb yet; the context is created by the first open_console().
std::shared_ptr<UsbBackend> make_libusb_backend()
{
    return std::make_shared<LibusbBackend>();
}
