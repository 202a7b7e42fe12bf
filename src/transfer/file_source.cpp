// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/file_source.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>
#endif

namespace {

// Qt can say only the size and the time of the last write, by name.
std::optional<FileStamp> qt_stamp(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    const QDateTime modified = info.lastModified();
    return FileStamp{0, 0, info.size(), modified.isValid() ? modified.toMSecsSinceEpoch() * 1'000'000 : 0};
}

#ifdef Q_OS_UNIX
FileStamp stamp_of(const struct stat& st)
{
    return FileStamp{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino), qint64(st.st_size),
                     qint64(st.st_mtim.tv_sec) * 1'000'000'000 + qint64(st.st_mtim.tv_nsec)};
}
#endif

#ifdef Q_OS_LINUX
// How much of a file is mapped at a time: the pages a mapping has entered
// count as the program's memory until it goes.
constexpr std::uint64_t MAP_WINDOW = std::uint64_t(8) << 20;
#endif

// A file read through Qt, front to back.
class QtFileReader final : public FileReader
{
public:
    explicit QtFileReader(std::unique_ptr<QFile> file) : m_file(std::move(file)) { }

    std::optional<FileStamp> stamp() const override { return qt_stamp(m_file->fileName()); }

    bool seek(std::uint64_t offset) override
    {
        if (offset >= std::uint64_t(std::numeric_limits<qint64>::max()))
            return false;
        return m_file->seek(qint64(offset));
    }

    Result<std::size_t> read(std::byte* buffer, std::size_t len) override
    {
        std::size_t done = 0;
        // A plain file gives all it has; the loop only guards against a
        // short read that is not the end.
        while (done < len) {
            const qint64 n = m_file->read(reinterpret_cast<char*>(buffer + done), qint64(len - done));
            if (n < 0)
                return Result<std::size_t>::failure(m_file->errorString());
            if (n == 0)
                break;
            done += std::size_t(n);
        }
        return done;
    }

private:
    std::unique_ptr<QFile> m_file;
};

// What an offset at or past the end reads.
class EmptyReader final : public FileReader
{
public:
    explicit EmptyReader(QString path) : m_path(std::move(path)) { }
    Result<std::size_t> read(std::byte*, std::size_t) override { return std::size_t(0); }
    bool seek(std::uint64_t) override { return m_path.isEmpty() || QFileInfo(m_path).size() == 0; }
    std::optional<FileStamp> stamp() const override { return qt_stamp(m_path); }

private:
    QString m_path;
};

#ifdef Q_OS_UNIX
// A regular file read by position, which can also tell whether a read would
// wait for the storage.
class PosixFileReader final : public FileReader
{
public:
    PosixFileReader(int fd, std::uint64_t offset) : m_fd(fd), m_offset(offset) { }
    ~PosixFileReader() override { ::close(m_fd); }
    PosixFileReader(const PosixFileReader&) = delete;
    PosixFileReader& operator=(const PosixFileReader&) = delete;

    std::optional<FileStamp> stamp() const override
    {
        struct stat st
        {
        };
        if (::fstat(m_fd, &st) != 0)
            return std::nullopt;
        return stamp_of(st);
    }

    bool seek(std::uint64_t offset) override
    {
        m_offset = offset;
        return true;
    }

    Result<std::size_t> read(std::byte* buffer, std::size_t len) override
    {
        // Positions past what a file can hold (the console names any 64-bit
        // offset) read nothing rather than fail.
        constexpr auto max_offset = std::uint64_t(std::numeric_limits<off_t>::max());
        if (m_offset >= max_offset)
            return std::size_t(0);
        len = std::size_t(std::min<std::uint64_t>(len, max_offset - m_offset));
        std::size_t done = 0;
        while (done < len) {
            const ssize_t n = ::pread(m_fd, buffer + done, len - done, off_t(m_offset + done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return Result<std::size_t>::failure(QString::fromLocal8Bit(std::strerror(errno)));
            if (n == 0)
                break;
            done += std::size_t(n);
        }
        m_offset += done;
        return done;
    }

    std::optional<std::size_t> read_at_once(std::byte* buffer, std::size_t len) override
    {
#ifdef RWF_NOWAIT
        if (!m_nowait_works)
            return std::nullopt;
        if (m_offset >= std::uint64_t(std::numeric_limits<off_t>::max()))
            return std::size_t(0); // past anything a file can hold
        iovec piece{buffer, len};
        const ssize_t n = ::preadv2(m_fd, &piece, 1, off_t(m_offset), RWF_NOWAIT);
        if (n < 0) {
            // EAGAIN: not all in memory. Anything else (a system or file
            // system without the flag): leave every read to read().
            if (errno != EAGAIN)
                m_nowait_works = false;
            return std::nullopt;
        }
        // Fewer bytes than asked are only whole at the end of the file;
        // elsewhere the rest is still on the storage.
        if (std::size_t(n) < len) {
            struct stat st
            {
            };
            if (::fstat(m_fd, &st) != 0 || m_offset + std::uint64_t(n) < std::uint64_t(st.st_size))
                return std::nullopt;
        }
        m_offset += std::uint64_t(n);
        return std::size_t(n);
#else
        Q_UNUSED(buffer);
        Q_UNUSED(len);
        return std::nullopt;
#endif
    }

    std::optional<MappedPiece> map_at_once(std::size_t len) override
    {
#ifdef Q_OS_LINUX
        if (!m_map_works)
            return std::nullopt;
        struct stat st
        {
        };
        if (::fstat(m_fd, &st) != 0)
            return std::nullopt;
        // The size now, not at the open: a file cut short since then ends
        // here instead of faulting on the pages past its new end.
        const auto size = std::uint64_t(st.st_size);
        if (m_offset >= size)
            return MappedPiece{};
        len = std::size_t(std::min<std::uint64_t>(len, size - m_offset));
        static const auto page = std::uint64_t(::sysconf(_SC_PAGESIZE));
        // Mapping and unmapping cost as much as copying a piece: a window of
        // several pieces is mapped at a time.
        if (!m_window || m_offset < m_window_start || m_offset + len > m_window_start + m_window_len) {
            m_window.reset();
            const std::uint64_t start = m_offset / page * page;
            const std::size_t span = std::size_t(
                std::max<std::uint64_t>(std::min<std::uint64_t>(MAP_WINDOW, size - start), m_offset - start + len));
            void* const base = ::mmap(nullptr, span, PROT_READ, MAP_SHARED, m_fd, off_t(start));
            if (base == MAP_FAILED) {
                // A file system that cannot map: leave every piece to the reads.
                m_map_works = false;
                return std::nullopt;
            }
            m_window
                = std::shared_ptr<const void>(base, [span](const void* p) { ::munmap(const_cast<void*>(p), span); });
            m_window_start = start;
            m_window_len = span;
        }
        const auto* const window = static_cast<const std::byte*>(m_window.get());
        const std::uint64_t first_page = (m_offset - m_window_start) / page * page;
        const std::size_t span = std::size_t(m_offset - m_window_start - first_page) + len;
        void* const pages = const_cast<std::byte*>(window + first_page);
        std::vector<unsigned char> resident((span + page - 1) / page);
        if (::mincore(pages, span, resident.data()) != 0)
            return std::nullopt;
        if (!std::all_of(resident.begin(), resident.end(), [](unsigned char c) { return c & 1; }))
            return std::nullopt;
#ifdef MADV_POPULATE_READ
        // Enter the piece's pages at once rather than fault them in one by
        // one; a file cut short in the meantime shows here as an error
        // (older systems without the advice say EINVAL and fault as they go).
        if (::madvise(pages, span, MADV_POPULATE_READ) != 0 && errno != EINVAL)
            return std::nullopt;
#endif
        const std::byte* const data = window + (m_offset - m_window_start);
        m_offset += len;
        return MappedPiece{data, len, m_window};
#else
        Q_UNUSED(len);
        return std::nullopt;
#endif
    }

private:
    int m_fd;
    std::uint64_t m_offset;
    bool m_nowait_works = true;
    bool m_map_works = true;
    std::shared_ptr<const void> m_window; // the part of the file mapped last
    std::uint64_t m_window_start = 0;
    std::uint64_t m_window_len = 0;
};
#endif

const QString NOT_REGULAR = QStringLiteral("not a regular file");

// A FIFO would block the open until a writer came; a device or a folder is
// no install file either.
QString refusal(const QString& path)
{
    if (QFileInfo(path).isFile())
        return {};
    return QFileInfo::exists(path) ? NOT_REGULAR : QStringLiteral("No such file or directory");
}

class QtFileSource final : public FileSource
{
public:
    Result<std::unique_ptr<FileReader>> open(const QString& path, std::uint64_t offset) override
    {
        using R = Result<std::unique_ptr<FileReader>>;
        if (const QString refused = refusal(path); !refused.isEmpty())
            return R::failure(refused);
        auto file = std::make_unique<QFile>(path);
        if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return R::failure(file->errorString());
        if (offset >= std::uint64_t(file->size()))
            return std::unique_ptr<FileReader>(std::make_unique<EmptyReader>(path));
        if (!file->seek(qint64(offset)))
            return R::failure(QStringLiteral("cannot seek to %1: %2").arg(offset).arg(file->errorString()));
        return std::unique_ptr<FileReader>(std::make_unique<QtFileReader>(std::move(file)));
    }

    std::optional<FileStamp> stamp(const QString& path) override { return qt_stamp(path); }
};

#ifdef Q_OS_UNIX
class PosixFileSource final : public FileSource
{
public:
    Result<std::unique_ptr<FileReader>> open(const QString& path, std::uint64_t offset) override
    {
        using R = Result<std::unique_ptr<FileReader>>;
        if (const QString refused = refusal(path); !refused.isEmpty())
            return R::failure(refused);
        // The name may change between the check and the open: open without
        // waiting, then check what was opened.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return R::failure(QString::fromLocal8Bit(std::strerror(errno)));
        struct stat st
        {
        };
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return R::failure(NOT_REGULAR);
        }
        return std::unique_ptr<FileReader>(std::make_unique<PosixFileReader>(fd, offset));
    }

    std::optional<FileStamp> stamp(const QString& path) override
    {
        struct stat st
        {
        };
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return std::nullopt;
        return stamp_of(st);
    }
};
#endif

} // namespace

std::shared_ptr<FileSource> make_disk_file_source()
{
#ifdef Q_OS_UNIX
    return std::make_shared<PosixFileSource>();
#else
    return make_portable_file_source();
#endif
}

std::shared_ptr<FileSource> make_portable_file_source()
{
    return std::make_shared<QtFileSource>();
}

Result<QByteArray> read_small_file(const QString& path, qint64 max_bytes)
{
    auto opened = make_disk_file_source()->open(path, 0);
    if (!opened)
        return Result<QByteArray>::failure(opened.error());
    QByteArray bytes;
    constexpr qsizetype chunk = 64 * 1024;
    for (;;) {
        const qsizetype had = bytes.size();
        if (had > max_bytes)
            return Result<QByteArray>::failure(QStringLiteral("larger than %1 bytes").arg(max_bytes));
        bytes.resize(had + chunk);
        const Result<std::size_t> got = (*opened)->read(reinterpret_cast<std::byte*>(bytes.data() + had), chunk);
        if (!got)
            return Result<QByteArray>::failure(got.error());
        bytes.resize(had + qsizetype(*got));
        if (*got == 0)
            return bytes;
    }
}
