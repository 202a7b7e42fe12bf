// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <utility>

// Install files made up for the benchmarks: a PFS0 container (.nsp, .nsz) or
// a game-card image (.xci) whose headers name a few contents of `data` bytes
// in all, the data itself left as a hole. Every 50 files, one is cut short
// and one is zeros, so a check of many finds a known number damaged.

enum class SyntheticInstall {
    sound,
    cut_short, // half of the data missing
    zeros, // as long as a sound one, without any header
};

inline SyntheticInstall synthetic_install_kind(int i)
{
    switch (i % 50) {
    case 7:
        return SyntheticInstall::cut_short;
    case 31:
        return SyntheticInstall::zeros;
    default:
        return SyntheticInstall::sound;
    }
}

// Of the first `count` files, how many are cut short and how many are zeros.
inline std::pair<int, int> synthetic_install_damaged(int count)
{
    int cut_short = 0;
    int zeros = 0;
    for (int i = 0; i < count; ++i) {
        cut_short += synthetic_install_kind(i) == SyntheticInstall::cut_short ? 1 : 0;
        zeros += synthetic_install_kind(i) == SyntheticInstall::zeros ? 1 : 0;
    }
    return {cut_short, zeros};
}

// ".nsp" mostly, one in ten ".nsz" and one in ten ".xci".
inline QString synthetic_install_extension(int i)
{
    switch (i % 10) {
    case 3:
        return QStringLiteral(".xci");
    case 6:
        return QStringLiteral(".nsz");
    default:
        return QStringLiteral(".nsp");
    }
}

namespace synthetic_install_detail {

inline void put_le(QByteArray& bytes, qint64 at, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xff);
}

// The header of a PFS0 (24-byte entries) or HFS0 (64-byte entries) container
// whose entries, of the sizes given, follow it one after the other.
inline QByteArray container(const char* magic, qint64 entry_size, const QList<std::pair<QString, qint64>>& entries)
{
    QByteArray names;
    QList<qint64> name_at;
    for (const auto& entry : entries) {
        name_at.append(names.size());
        names += entry.first.toUtf8() + '\0';
    }
    while (names.size() % 16)
        names += '\0';
    QByteArray out(16 + entry_size * entries.size(), '\0');
    out.replace(0, 4, magic);
    put_le(out, 4, std::uint64_t(entries.size()), 4);
    put_le(out, 8, std::uint64_t(names.size()), 4);
    qint64 offset = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qint64 e = 16 + entry_size * i;
        put_le(out, e, std::uint64_t(offset), 8);
        put_le(out, e + 8, std::uint64_t(entries[i].second), 8);
        put_le(out, e + 16, std::uint64_t(name_at[i]), 4);
        offset += entries[i].second;
    }
    return out + names;
}

// A title's contents of `data` bytes in all (at least 16).
inline QList<std::pair<QString, qint64>> contents(int i, qint64 data)
{
    const QString id = QStringLiteral("%1").arg(std::uint32_t(i) * 2654435761U, 8, 16, QLatin1Char('0'));
    const qint64 small = std::min<qint64>(data / 4, 64);
    return {{id + QStringLiteral(".cnmt.nca"), small},
            {id + QStringLiteral(".tik"), small},
            {id + QStringLiteral(".cert"), small},
            {id + QStringLiteral(".nca"), data - 3 * small}};
}

} // namespace synthetic_install_detail

// The headers of file `i` named with `extension`, and how long the whole file is.
inline std::pair<QByteArray, qint64> synthetic_install_headers(int i, const QString& extension, qint64 data)
{
    using namespace synthetic_install_detail;
    data = std::max<qint64>(data, 16);
    if (extension != QLatin1String(".xci")) {
        const QByteArray header = container("PFS0", 24, contents(i, data));
        return {header, header.size() + data};
    }
    // The card header (the root's place at 0x130), the root HFS0 of
    // partitions at 0x200, each partition an HFS0 of its own.
    const QByteArray update = container("HFS0", 64, {});
    const QByteArray normal = container("HFS0", 64, {});
    const QByteArray secure = container("HFS0", 64, contents(i, data));
    const QByteArray root = container("HFS0", 64,
                                      {{QStringLiteral("update"), update.size()},
                                       {QStringLiteral("normal"), normal.size()},
                                       {QStringLiteral("secure"), secure.size() + data}});
    QByteArray card(0x200, '\0');
    card.replace(0x100, 4, "HEAD");
    put_le(card, 0x130, 0x200, 8);
    put_le(card, 0x138, std::uint64_t(root.size()), 8);
    const QByteArray headers = card + root + update + normal + secure;
    return {headers, headers.size() + data};
}

// Writes file `i` of its kind at `path` (whose extension says which layout),
// with `data` bytes of contents; the bytes past the headers are a hole.
inline bool write_synthetic_install_file(const QString& path, int i, qint64 data)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const auto [headers, size] = synthetic_install_headers(i, dot < 0 ? QString() : path.mid(dot), data);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    switch (synthetic_install_kind(i)) {
    case SyntheticInstall::sound:
        return file.write(headers) == headers.size() && file.resize(size);
    case SyntheticInstall::cut_short:
        return file.write(headers) == headers.size() && file.resize(headers.size() + (size - headers.size()) / 2);
    case SyntheticInstall::zeros:
        return file.resize(size);
    }
    return false;
}
