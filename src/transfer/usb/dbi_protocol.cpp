// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/usb/dbi_protocol.h"

#include <QStringDecoder>
#include <QtEndian>

#include <cstring>

namespace dbi_protocol {

namespace {

constexpr char MAGIC[4] = {'D', 'B', 'I', '0'};

void put_u32(std::byte* out, std::uint32_t value)
{
    qToLittleEndian(value, out);
}

std::uint32_t get_u32(const std::byte* in)
{
    return qFromLittleEndian<std::uint32_t>(in);
}

const std::byte* as_bytes(const QByteArray& bytes)
{
    return reinterpret_cast<const std::byte*>(bytes.constData());
}

} // namespace

Header build_header(std::uint32_t command_type, std::uint32_t command_id, std::uint32_t data_size)
{
    Header header{};
    std::memcpy(header.data(), MAGIC, sizeof MAGIC);
    put_u32(header.data() + 4, command_type);
    put_u32(header.data() + 8, command_id);
    put_u32(header.data() + 12, data_size);
    return header;
}

QByteArray header_bytes(std::uint32_t command_type, std::uint32_t command_id, std::uint32_t data_size)
{
    const Header header = build_header(command_type, command_id, data_size);
    return QByteArray(reinterpret_cast<const char*>(header.data()), qsizetype(header.size()));
}

HeaderDecode decode_header(const std::byte* data, std::size_t len)
{
    HeaderDecode result;
    if (len < sizeof MAGIC || std::memcmp(data, MAGIC, sizeof MAGIC) != 0) {
        result.status = HeaderStatus::not_dbi0;
        return result;
    }
    if (len < HEADER_SIZE) {
        result.status = HeaderStatus::truncated;
        result.error = QStringLiteral("command header holds %1 of %2 bytes").arg(len).arg(HEADER_SIZE);
        return result;
    }
    result.status = HeaderStatus::command;
    result.header.command_type = get_u32(data + 4);
    result.header.command_id = get_u32(data + 8);
    result.header.data_size = get_u32(data + 12);
    return result;
}

HeaderDecode decode_header(const QByteArray& bytes)
{
    return decode_header(as_bytes(bytes), std::size_t(bytes.size()));
}

Result<FileRangeRequest> decode_file_range_body(const std::byte* data, std::size_t len)
{
    if (len < 12)
        return Result<FileRangeRequest>::failure(
            QStringLiteral("FILE_RANGE body holds %1 bytes, at least 12 are needed").arg(len));
    FileRangeRequest request;
    request.range_size = get_u32(data);
    request.range_offset = qFromLittleEndian<std::uint64_t>(data + 4);
    if (len > 16) {
        // The name is matched exactly against the session's names, so it is
        // decoded exactly: a leading byte-order mark is part of it (the
        // decoder drops one by default), and a name must survive the way back
        // to the very bytes that came.
        const QByteArrayView raw(data + 16, qsizetype(len - 16));
        QStringDecoder decoder(QStringDecoder::Utf8,
                               QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        request.file_name = decoder.decode(raw);
        if (decoder.hasError() || request.file_name.toUtf8() != raw)
            return Result<FileRangeRequest>::failure(QStringLiteral("file name in FILE_RANGE body is not valid UTF-8"));
    }
    return request;
}

Result<FileRangeRequest> decode_file_range_body(const QByteArray& bytes)
{
    return decode_file_range_body(as_bytes(bytes), std::size_t(bytes.size()));
}

QByteArray build_file_range_body(std::uint32_t range_size, std::uint64_t range_offset, const QString& file_name)
{
    QByteArray body(16, '\0');
    auto* out = reinterpret_cast<std::byte*>(body.data());
    put_u32(out, range_size);
    qToLittleEndian(range_offset, out + 4);
    body.append(file_name.toUtf8());
    return body;
}

QByteArray build_list_payload(const FileList& files)
{
    // The names joined by line feeds plus one more, so even an empty list
    // sends one byte and the console's acknowledgement step always happens.
    QByteArray payload = files.keys().join(QLatin1Char('\n')).toUtf8();
    payload.append('\n');
    return payload;
}

} // namespace dbi_protocol
