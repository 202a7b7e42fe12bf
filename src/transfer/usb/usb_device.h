// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>

// The worker speaks to the console through this small interface, so that the
// protocol can be exercised against a fake console and the libusb code stays
// in one place.

enum class UsbError {
    none,
    timeout, // the transfer's time limit expired; `transferred` still counts what moved
    no_device, // the console is gone (unplugged, reset away)
    other, // any other failure of the USB layer
};

struct UsbTransferResult
{
    UsbError error = UsbError::none;
    std::size_t transferred = 0; // bytes moved, also when the transfer timed out
    QString message; // the USB layer's description of a failure

    bool ok() const { return error == UsbError::none; }
};

// One opened and claimed console. Destroying it releases the interface and
// closes the handle.
class UsbDevice
{
public:
    virtual ~UsbDevice() = default;

    // One bulk read on the IN endpoint of at most `max_len` bytes. A time-out
    // of 0 ms is not allowed here: callers wait "indefinitely" in short slices
    // so that a stop can interrupt them.
    virtual UsbTransferResult read(std::byte* buffer, std::size_t max_len, int timeout_ms) = 0;
    // One bulk write on the OUT endpoint.
    virtual UsbTransferResult write(const std::byte* data, std::size_t len, int timeout_ms) = 0;
};

// Finds, resets, configures and claims the console.
class UsbBackend
{
public:
    enum class OpenStatus {
        opened,
        not_found, // no device 057e:3000 is attached
        no_permission, // found, but this user may not open it (no udev rule, no WinUSB driver)
        failed, // found but could not be reset, configured or claimed, or no endpoints
    };

    struct OpenResult
    {
        OpenStatus status = OpenStatus::not_found;
        std::unique_ptr<UsbDevice> device;
        QString message;
    };

    virtual ~UsbBackend() = default;

    // `sleep_after_reset` is called between the port reset and the
    // configuration; the backend does not sleep on its own so the worker
    // can keep that wait interruptible.
    virtual OpenResult open_console(const std::function<void()>& sleep_after_reset) = 0;
};
