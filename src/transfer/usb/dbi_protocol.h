// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/file_list.h"
#include "transfer/result.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

// The bytes of DBI's USB protocol: 16-byte little-endian command headers
// ("DBI0", type, id, data size), the FILE_RANGE request body and the LIST
// payload. The console asks, the PC answers.
namespace dbi_protocol {

inline constexpr std::uint32_t CMD_ID_EXIT = 0;
inline constexpr std::uint32_t CMD_ID_LIST_OLD = 1;
inline constexpr std::uint32_t CMD_ID_FILE_RANGE = 2;
inline constexpr std::uint32_t CMD_ID_LIST = 3;

inline constexpr std::uint32_t CMD_TYPE_REQUEST = 0;
inline constexpr std::uint32_t CMD_TYPE_RESPONSE = 1;
inline constexpr std::uint32_t CMD_TYPE_ACK = 2;

inline constexpr std::size_t BUFFER_SEGMENT_DATA_SIZE = 0x100000;
inline constexpr std::uint32_t METADATA_THRESHOLD = 0x19000;

inline constexpr std::size_t HEADER_SIZE = 16;
// The body of a FILE_RANGE request is read once with at most this many bytes:
// its length is a number from the cable, and names are short.
inline constexpr std::size_t MAX_FILE_RANGE_BODY_SIZE = 64 * 1024;

using Header = std::array<std::byte, HEADER_SIZE>;

struct CommandHeader
{
    std::uint32_t command_type = 0;
    std::uint32_t command_id = 0;
    std::uint32_t data_size = 0;

    friend bool operator==(const CommandHeader&, const CommandHeader&) = default;
};

enum class HeaderStatus {
    command, // "DBI0" and all 16 bytes
    not_dbi0, // the magic is missing (or fewer than four bytes came): drop it
    truncated, // "DBI0" but fewer than 16 bytes: cannot be decoded
};

struct HeaderDecode
{
    HeaderStatus status = HeaderStatus::not_dbi0;
    CommandHeader header;
    QString error; // set for `truncated`
};

struct FileRangeRequest
{
    std::uint32_t range_size = 0;
    std::uint64_t range_offset = 0;
    QString file_name;

    friend bool operator==(const FileRangeRequest&, const FileRangeRequest&) = default;
};

Header build_header(std::uint32_t command_type, std::uint32_t command_id, std::uint32_t data_size);
QByteArray header_bytes(std::uint32_t command_type, std::uint32_t command_id, std::uint32_t data_size);

HeaderDecode decode_header(const std::byte* data, std::size_t len);
HeaderDecode decode_header(const QByteArray& bytes);

Result<FileRangeRequest> decode_file_range_body(const std::byte* data, std::size_t len);
Result<FileRangeRequest> decode_file_range_body(const QByteArray& bytes);

// What the console sends as a FILE_RANGE body; the PC never builds one, the
// fake console and the tests do.
QByteArray build_file_range_body(std::uint32_t range_size, std::uint64_t range_offset, const QString& file_name);

// The names of `files` in order joined by line feeds, plus a final line feed, UTF-8.
QByteArray build_list_payload(const FileList& files);

} // namespace dbi_protocol
