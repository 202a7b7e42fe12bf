// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "transfer/usb/dbi_protocol.h"
#include "transfer/usb/usb_device.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

// DBI's side, generated on demand on the worker's own thread: a FILE_RANGE for
// every range of every file, `passes` times over, then EXIT. Data is dropped
// as it arrives. With no cable time the console costs next to nothing and the
// host runs flat out; with one, each data write takes that long per MiB, one
// after another, like a cable of that speed (headers cost nothing).
class DiscardingConsole final : public UsbDevice
{
public:
    struct File
    {
        QString name;
        std::uint64_t size = 0;
    };

    // `written` counts every byte the host wrote, `data_bytes` (when given)
    // the bytes of data writes only.
    DiscardingConsole(std::vector<File> files, int passes, std::uint32_t range_size,
                      std::shared_ptr<std::uint64_t> written,
                      std::chrono::microseconds cable_per_mib = std::chrono::microseconds(0),
                      std::shared_ptr<std::uint64_t> data_bytes = nullptr)
        : m_written(std::move(written)), m_data_bytes(std::move(data_bytes)), m_files(std::move(files)),
          m_passes(passes), m_range_size(range_size), m_cable_per_mib(cable_per_mib)
    { }

    UsbTransferResult read(std::byte* buffer, std::size_t max_len, int) override
    {
        if (m_in.empty())
            next_command();
        const QByteArray& front = m_in.front();
        const std::size_t n = std::min(max_len, std::size_t(front.size()));
        std::memcpy(buffer, front.constData(), n);
        m_in.pop_front();
        UsbTransferResult result;
        result.transferred = n;
        return result;
    }

    UsbTransferResult write(const std::byte*, std::size_t len, int timeout_ms) override
    {
        using namespace std::chrono;
        UsbTransferResult result;
        result.transferred = len;
        *m_written += len;
        if (len == dbi_protocol::HEADER_SIZE)
            return result;
        if (m_cable_per_mib.count() > 0) {
            const auto cost = duration_cast<steady_clock::duration>(m_cable_per_mib * double(len) / 1048576.0);
            m_free_at = std::max(m_free_at, steady_clock::now()) + cost;
            if (m_free_at - steady_clock::now() > milliseconds(timeout_ms)) {
                // Not expected: a write's time limit is far longer than 1 MiB takes.
                m_free_at -= cost;
                *m_written -= len;
                result.error = UsbError::timeout;
                result.transferred = 0;
                return result;
            }
            std::this_thread::sleep_until(m_free_at);
        }
        if (m_data_bytes)
            *m_data_bytes += len;
        return result;
    }

private:
    void next_command()
    {
        using namespace dbi_protocol;
        while (m_pass < m_passes && m_file < m_files.size() && m_offset >= m_files[m_file].size)
            advance();
        if (m_pass >= m_passes || m_files.empty()) {
            m_in.push_back(header_bytes(CMD_TYPE_REQUEST, CMD_ID_EXIT, 0));
            return;
        }
        const File& file = m_files[m_file];
        const auto size = std::uint32_t(std::min<std::uint64_t>(m_range_size, file.size - m_offset));
        const QByteArray body = build_file_range_body(size, m_offset, file.name);
        m_in.push_back(header_bytes(CMD_TYPE_REQUEST, CMD_ID_FILE_RANGE, std::uint32_t(body.size())));
        m_in.push_back(body);
        // The ACK the console sends back before the data.
        m_in.push_back(QByteArray(16, '\0'));
        m_offset += size;
    }

    void advance()
    {
        m_offset = 0;
        if (++m_file >= m_files.size()) {
            m_file = 0;
            ++m_pass;
        }
    }

    std::shared_ptr<std::uint64_t> m_written;
    std::shared_ptr<std::uint64_t> m_data_bytes;
    std::vector<File> m_files;
    int m_passes;
    std::uint32_t m_range_size;
    std::chrono::microseconds m_cable_per_mib;
    std::chrono::steady_clock::time_point m_free_at{};
    int m_pass = 0;
    std::size_t m_file = 0;
    std::uint64_t m_offset = 0;
    std::deque<QByteArray> m_in;
};

// Hands out one device, once.
class OneDeviceBackend final : public UsbBackend
{
public:
    explicit OneDeviceBackend(std::unique_ptr<UsbDevice> device) : m_device(std::move(device)) { }

    OpenResult open_console(const std::function<void()>&) override
    {
        OpenResult result;
        result.status = m_device ? OpenStatus::opened : OpenStatus::not_found;
        result.device = std::move(m_device);
        return result;
    }

private:
    std::unique_ptr<UsbDevice> m_device;
};
