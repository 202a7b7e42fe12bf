// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/file_intake.h"

#include "transfer/translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <filesystem>
#include <string>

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

namespace {

// Kept in English, as compared and as corvane-cli prints them; the window
// shows them translated (left_out_message()).
const QString LINE_FEED = QStringLiteral(QT_TRANSLATE_NOOP("Activity", "its name holds a line feed"));
const QString NOT_UTF8 = QStringLiteral(QT_TRANSLATE_NOOP("Activity", "its name is not valid UTF-8"));
const QString EMPTY_NAME = QStringLiteral(QT_TRANSLATE_NOOP("Activity", "its name is empty"));
const QString PATH_NAME = QStringLiteral(QT_TRANSLATE_NOOP("Activity", "its name holds a \"/\" or \"\\\""));

} // namespace

QString unusable_key_reason(const QString& name)
{
    if (name.isEmpty())
        return EMPTY_NAME;
    if (name.contains(QLatin1Char('\n')))
        return LINE_FEED;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return PATH_NAME;
    return {};
}

QString not_regular_reason()
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Activity", "not a regular file"));
}

QString unlistable_reason(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (name.contains(QLatin1Char('\n')))
        return LINE_FEED;
    // Bytes that are not UTF-8 decode to U+FFFD, and the decoded name no
    // longer reaches the file; a real U+FFFD in a name still does.
    if (name.contains(QChar::ReplacementCharacter) && !QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return NOT_UTF8;
    return {};
}

QString left_out_message(const LeftOut& file)
{
    return ActivityText::tr("Left out of the queue (%1): %2")
        .arg(ActivityText::tr(file.reason.toUtf8().constData()),
             QString(file.path).replace(QLatin1Char('\n'), QLatin1String("\\n")));
}

namespace {

// The entries of `folder`. Where the file system holds names as bytes the
// folder is read directly: Qt leaves names that are not valid UTF-8 out of
// its listing (and from Qt 6.8 on ends the whole listing at the first one),
// so such names are found here and go to `left_out` when they are worth a
// word: an install file, or a folder whose files go unseen. Windows holds
// names as UTF-16, which every name decodes from, so Qt lists them all there.
QFileInfoList list_entries(const QString& folder, QList<LeftOut>* left_out)
{
#ifndef Q_OS_WIN
    namespace fs = std::filesystem;
    {
        QFileInfoList entries;
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        std::error_code error;
        fs::directory_iterator it(fs::path(QFile::encodeName(folder).toStdString()),
                                  fs::directory_options::skip_permission_denied, error);
        for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
            const std::string raw = it->path().filename().native();
            // A name may begin with U+FEFF: it is part of the name, not a
            // byte-order mark to skip.
            QStringDecoder decode(QStringDecoder::Utf8,
                                  QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
            const QString name = decode(QByteArrayView(raw.data(), qsizetype(raw.size())));
            if (decode.hasError()) {
                std::error_code kind_error;
                if (left_out && (is_supported_file(name) || it->is_directory(kind_error)))
                    left_out->append({prefix + name, NOT_UTF8});
                continue;
            }
            entries.append(QFileInfo(prefix + name));
        }
        return entries;
    }
#else
    (void)left_out;
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::NoSort);
#endif
}

void walk_into(const QString& folder, QStringList& out, QList<LeftOut>* left_out, const std::stop_token& stop)
{
    if (stop.stop_requested())
        return;
    QDir dir(folder);
    if (!dir.isReadable())
        return;
    const QFileInfoList entries = list_entries(folder, left_out);
    QList<QString> sub_folders;
    for (const QFileInfo& info : entries) {
        const QString name = info.fileName();
        if (name.contains(QChar::ReplacementCharacter) || name.contains(QLatin1Char('\n'))) {
            const QString reason = unlistable_reason(info.filePath());
            if (reason == NOT_UTF8) {
                // Unreachable under its decoded name: an install file, or a
                // folder whose files go unseen, is worth a word.
                const LeftOut file{info.filePath(), reason};
                if (left_out && (is_supported_file(name) || info.isDir()) && !left_out->contains(file))
                    left_out->append(file);
                continue;
            }
            // A folder with a line feed is walked: its files have names of their own.
            if (reason == LINE_FEED && !info.isDir()) {
                if (left_out && info.isFile() && is_supported_file(name))
                    left_out->append({info.filePath(), reason});
                continue;
            }
        }
        if (info.isDir()) {
            if (!info.isSymLink())
                sub_folders.append(info.filePath());
        } else if (info.isFile() && is_supported_file(name)) {
            out.append(info.filePath());
        }
    }
    for (const QString& sub : sub_folders)
        walk_into(sub, out, left_out, stop);
}

} // namespace

QStringList walk_folder(const QString& folder, QList<LeftOut>* left_out, std::stop_token stop)
{
    QStringList out;
    walk_into(folder, out, left_out, stop);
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

QStringList collect_paths(const QStringList& paths, QList<LeftOut>* left_out, std::stop_token stop)
{
    QStringList out;
    for (const QString& raw : paths) {
        if (stop.stop_requested())
            break;
        const QString path = raw.trimmed();
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        if (!info.exists()) {
            // A name that is not UTF-8 arrives decoded and names nothing.
            const QString reason = unlistable_reason(path);
            if (left_out && !reason.isEmpty() && is_supported_file(path))
                left_out->append({path, reason});
            continue;
        }
        if (info.isDir()) {
            out.append(walk_folder(path, left_out, stop));
        } else if (info.isFile() && is_supported_file(path)) {
            if (const QString reason = unlistable_reason(path); !reason.isEmpty()) {
                if (left_out)
                    left_out->append({path, reason});
                continue;
            }
            out.append(path);
        }
    }
    return out;
}

qint64 readable_size(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? info.size() : -1;
}

IntakeScan scan_for_intake(const QStringList& paths, IntakeKind kind, const QStringList& measure, std::stop_token stop)
{
    IntakeScan scan;
    QStringList found;
    switch (kind) {
    case IntakeKind::named:
        for (const QString& path : paths) {
            if (!is_supported_file(path))
                continue;
            if (const QString reason = unlistable_reason(path); !reason.isEmpty())
                scan.left_out.append({path, reason});
            else
                found.append(path);
        }
        break;
    case IntakeKind::folder:
        for (const QString& folder : paths)
            found.append(walk_folder(folder, &scan.left_out, stop));
        break;
    case IntakeKind::handed:
        found = collect_paths(paths, &scan.left_out, stop);
        break;
    }
    scan.files.reserve(found.size());
    scan.sizes.reserve(found.size() + measure.size());
    for (const QString& path : found) {
        if (stop.stop_requested())
            return scan;
        const QString canonical = canonical_path(path);
        scan.files.append({QFileInfo(path).fileName(), canonical});
        scan.sizes.insert(canonical, readable_size(canonical));
    }
    for (const QString& path : measure) {
        if (stop.stop_requested())
            return scan;
        if (!scan.sizes.contains(path))
            scan.sizes.insert(path, readable_size(path));
    }
    return scan;
}
