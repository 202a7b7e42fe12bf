// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// An insertion-ordered mapping from a file's base name to its path. Storing a
// name that is already present replaces its path and keeps its place.
class FileList
{
public:
    using Entry = std::pair<QString, QString>; // base name, path
    using const_iterator = std::vector<Entry>::const_iterator;

    FileList() = default;
    FileList(std::initializer_list<Entry> entries);

    void insert(const QString& name, const QString& path);
    bool remove(const QString& name);
    // Removes every entry named in `names` in one pass; how many there were.
    qsizetype remove(const QSet<QString>& names);
    void clear();

    bool contains(const QString& name) const { return m_index.contains(name); }
    // The path stored under `name`, or an empty text when the name is absent.
    QString value(const QString& name) const;
    qsizetype size() const { return qsizetype(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const Entry& at(qsizetype i) const { return m_entries.at(std::size_t(i)); }
    QStringList keys() const;

    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    friend bool operator==(const FileList& a, const FileList& b) { return a.m_entries == b.m_entries; }

    // Changes with every change of the entries, and differs between lists
    // changed apart, so work prepared from a copy can tell whether the copy
    // is still current.
    quint64 revision() const { return m_revision; }

private:
    void touch();

    std::vector<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
    quint64 m_revision = 0;
};

Q_DECLARE_METATYPE(FileList)
