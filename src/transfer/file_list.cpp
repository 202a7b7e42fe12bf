// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/file_list.h"

#include <algorithm>
#include <atomic>

// Keeps the entries in a vector, for their order, and a hash from name to position, for lookup;
// the two must agree after each change. Changes draw a fresh revision here from one counter shared
// by all lists, so lists changed apart never match, while a copy keeps its source's revision until
// one of them changes.
void FileList::touch()
{
    static std::atomic<quint64> next{1};
    m_revision = next.fetch_add(1, std::memory_order_relaxed);
}

FileList::FileList(std::initializer_list<Entry> entries)
{
    for (const auto& [name, path] : entries)
        insert(name, path);
}

void FileList::insert(const QString& name, const QString& path)
{
    // Storing the same path again also counts as a change.
    touch();
    const auto it = m_index.constFind(name);
    if (it != m_index.constEnd()) {
        m_entries[std::size_t(*it)].second = path;
        return;
    }
    m_index.insert(name, qsizetype(m_entries.size()));
    m_entries.emplace_back(name, path);
}

bool FileList::remove(const QString& name)
{
    const auto it = m_index.constFind(name);
    if (it == m_index.constEnd())
        return false;
    touch();
    const qsizetype pos = *it;
    m_entries.erase(m_entries.begin() + pos);
    m_index.erase(it);
    // Later entries moved down one place: removing position 1 of 4 turns positions 2 and 3 into 1
    // and 2.
    for (qsizetype i = pos; i < qsizetype(m_entries.size()); ++i)
        m_index[m_entries[std::size_t(i)].first] = i;
    return true;
}

qsizetype FileList::remove(const QSet<QString>& names)
{
    const auto kept_end = std::remove_if(m_entries.begin(), m_entries.end(),
                                         [&](const Entry& entry) { return names.contains(entry.first); });
    const qsizetype removed = qsizetype(m_entries.end() - kept_end);
    // With no match, remove_if has moved nothing, so index and revision still hold.
    if (removed == 0)
        return 0;
    touch();
    m_entries.erase(kept_end, m_entries.end());
    m_index.clear();
    // Positions may have shifted by differing amounts, so the index is rebuilt whole.
    for (qsizetype i = 0; i < qsizetype(m_entries.size()); ++i)
        m_index.insert(m_entries[std::size_t(i)].first, i);
    return removed;
}

void FileList::clear()
{
    touch();
    m_entries.clear();
    m_index.clear();
}

QString FileList::value(const QString& name) const
{
    const auto it = m_index.constFind(name);
    return it == m_index.constEnd() ? QString() : m_entries[std::size_t(*it)].second;
}

QStringList FileList::keys() const
{
    QStringList out;
    out.reserve(size());
    for (const auto& entry : m_entries)
        out.append(entry.first);
    return out;
}
