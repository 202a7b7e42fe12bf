// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <libusb.h>

#include <memory>

// libusb's handles as owning smart pointers: each releases its object with the
// matching libusb call when it goes out of scope.
namespace libusb_ptr {

struct ContextExit
{
    void operator()(libusb_context* ctx) const { libusb_exit(ctx); }
};
struct HandleClose
{
    void operator()(libusb_device_handle* handle) const { libusb_close(handle); }
};
struct DeviceUnref
{
    void operator()(libusb_device* device) const { libusb_unref_device(device); }
};
struct ConfigFree
{
    void operator()(libusb_config_descriptor* config) const { libusb_free_config_descriptor(config); }
};
struct DeviceListFree
{
    void operator()(libusb_device** list) const { libusb_free_device_list(list, 1); }
};

} // namespace libusb_ptr

using LibusbContextPtr = std::unique_ptr<libusb_context, libusb_ptr::ContextExit>;
using LibusbHandlePtr = std::unique_ptr<libusb_device_handle, libusb_ptr::HandleClose>;
using LibusbDevicePtr = std::unique_ptr<libusb_device, libusb_ptr::DeviceUnref>;
using LibusbConfigPtr = std::unique_ptr<libusb_config_descriptor, libusb_ptr::ConfigFree>;
using LibusbDeviceListPtr = std::unique_ptr<libusb_device*, libusb_ptr::DeviceListFree>;
