#include "transfer/file_intake.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString file_extension(const QString& path)
{
    const QString base = QFileInfo(path).fileName();
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == base.size() - 1)
        return {};
    return base.mid(dot);
}

QString file_stem(const QString& path)
{
    const QString base = QFileInfo(path).fileName();
    const QString ext = file_extension(base);
    return base.left(base.size() - ext.size());
}

bool is_supported_file(const QString& path)
{
    return SUPPORTED_EXTENSIONS.contains(file_extension(path).toLower());
}

static void walk_into(const QString& folder, QStringList& out)
{
    QDir dir(folder);
    if (!dir.isReadable())
        return;
    const QFileInfoList entries
        = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    QList<QString> sub_folders;
    for (const QFileInfo& info : entries) {
        if (info.isDir()) {
            if (!info.isSymLink())
                sub_folders.append(info.filePath());
        } else if (info.isFile() && is_supported_file(info.fileName())) {
            out.append(info.filePath());
        }
    }
    for (const QString& sub : sub_folders)
        walk_into(sub, out);
}

QStringList walk_folder(const QString& folder)
{
    QStringList out;
    walk_into(folder, out);
    return out;
}

QString canonical_path(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

void take_in(FileList& list, const QString& path)
{
    list.insert(QFileInfo(path).fileName(), canonical_path(path));
}

QStringList collect_paths(const QStringList& paths)
{
    QStringList out;
    for (const QString& raw : paths) {
        const QString path = raw.trimmed();
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        if (!info.exists())
            continue;
        if (info.isDir())
            out.append(walk_folder(path));
        else if (info.isFile() && is_supported_file(path))
            out.append(path);
    }
    return out;
}
