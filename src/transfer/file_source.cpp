#include "transfer/file_source.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace {

class DiskFileReader final : public FileReader
{
public:
    explicit DiskFileReader(std::unique_ptr<QFile> file) : m_file(std::move(file)) { }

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

const QString NOT_REGULAR = QStringLiteral("not a regular file");

class DiskFileSource final : public FileSource
{
public:
    Result<std::unique_ptr<FileReader>> open(const QString& path, std::uint64_t offset) override
    {
        using R = Result<std::unique_ptr<FileReader>>;
        // A FIFO would block the open until a writer came; a device or a
        // folder is no install file either.
        if (!QFileInfo(path).isFile())
            return R::failure(QFileInfo::exists(path) ? NOT_REGULAR : QStringLiteral("No such file or directory"));

        auto file = std::make_unique<QFile>(path);
#ifdef Q_OS_UNIX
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
        // Unbuffered: the bytes go from the file straight into the caller's buffer.
        if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return R::failure(file->errorString());
        }
#else
        if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return R::failure(file->errorString());
#endif
        if (offset < std::uint64_t(file->size()) && !file->seek(qint64(offset)))
            return R::failure(QStringLiteral("cannot seek to %1: %2").arg(offset).arg(file->errorString()));
        if (offset >= std::uint64_t(file->size()))
            return std::unique_ptr<FileReader>(std::make_unique<EmptyReader>());
        return std::unique_ptr<FileReader>(std::make_unique<DiskFileReader>(std::move(file)));
    }

private:
    // What an offset at or past the end reads.
    class EmptyReader final : public FileReader
    {
    public:
        Result<std::size_t> read(std::byte*, std::size_t) override { return std::size_t(0); }
    };
};

} // namespace

std::shared_ptr<FileSource> make_disk_file_source()
{
    return std::make_shared<DiskFileSource>();
}
