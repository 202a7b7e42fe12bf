#include "transfer/file_source.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace {

// A file read through Qt, front to back.
class QtFileReader final : public FileReader
{
public:
    explicit QtFileReader(std::unique_ptr<QFile> file) : m_file(std::move(file)) { }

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
    Result<std::size_t> read(std::byte*, std::size_t) override { return std::size_t(0); }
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

    Result<std::size_t> read(std::byte* buffer, std::size_t len) override
    {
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

private:
    int m_fd;
    std::uint64_t m_offset;
    bool m_nowait_works = true;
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
            return std::unique_ptr<FileReader>(std::make_unique<EmptyReader>());
        if (!file->seek(qint64(offset)))
            return R::failure(QStringLiteral("cannot seek to %1: %2").arg(offset).arg(file->errorString()));
        return std::unique_ptr<FileReader>(std::make_unique<QtFileReader>(std::move(file)));
    }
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
