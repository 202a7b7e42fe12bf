// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/usb/usb_device.h"

#include <memory>

// The production device layer: libusb, the console found by vendor 0x057E and
// product 0x3000.
std::shared_ptr<UsbBackend> make_libusb_backend();
