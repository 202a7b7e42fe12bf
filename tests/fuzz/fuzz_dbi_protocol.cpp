// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes the console sends over the cable: command headers and FILE_RANGE
// bodies. Nothing may crash, and what decodes must say exactly what came.

#include "fuzz_support.h"

#include "transfer/usb/dbi_protocol.h"

#include <cstring>

using namespace dbi_protocol;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::init_qt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto* bytes = reinterpret_cast<const std::byte*>(data);

    const HeaderDecode header = decode_header(bytes, size);
    if (header.status == HeaderStatus::command) {
        fuzz::check(size >= HEADER_SIZE, "a command from fewer than 16 bytes");
        const Header again
            = build_header(header.header.command_type, header.header.command_id, header.header.data_size);
        // The four bytes after the magic are the type; the header round-trips.
        fuzz::check(std::memcmp(again.data(), data, HEADER_SIZE) == 0, "header does not round-trip");
    } else if (header.status == HeaderStatus::truncated) {
        fuzz::check(size < HEADER_SIZE, "a whole header called truncated");
    }

    const auto body = decode_file_range_body(bytes, size);
    if (body) {
        fuzz::check(size >= 12, "a body from fewer than 12 bytes");
        // The name is exactly the bytes after the 16-byte head, a leading
        // byte-order mark included: the console gets the file it named.
        const QByteArray name_bytes
            = size > 16 ? QByteArray(reinterpret_cast<const char*>(data) + 16, qsizetype(size - 16)) : QByteArray();
        fuzz::check(body->file_name.toUtf8() == name_bytes, "the name is not the bytes that came");
        const QByteArray again = build_file_range_body(body->range_size, body->range_offset, body->file_name);
        fuzz::check(std::memcmp(again.constData(), data, 12) == 0, "size and offset do not round-trip");
    }
    return 0;
}
