// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/json_file.h"

#include <QStringDecoder>

#include <unordered_map>
#include <vector>

namespace {

using ordered_json = nlohmann::ordered_json;

// Line and column (both from 1) of a byte offset, for a user's message.
std::pair<int, int> position_of(const QByteArray& bytes, std::size_t offset)
{
    int line = 1;
    int column = 1;
    const auto end = std::min<std::size_t>(offset, std::size_t(bytes.size()));
    for (std::size_t i = 0; i < end; ++i) {
        if (bytes[qsizetype(i)] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// Builds the document from the reader's events in time linear in its size.
// The library's own builder with a depth callback scans the parent's members
// after every closing bracket (quadratic in a list of objects), and its
// ordered objects look a key up by walking the members (quadratic in a large
// object, and copies every member whenever the object grows, as its
// members' keys are const); here each open object gathers its members in a
// list of its own with an index of their keys' hashes, and becomes the
// library's object in one step when it closes. A key given twice keeps its
// first place and takes the last value, as the library does.
class Builder final
{
public:
    using number_integer_t = ordered_json::number_integer_t;
    using number_unsigned_t = ordered_json::number_unsigned_t;
    using number_float_t = ordered_json::number_float_t;
    using string_t = ordered_json::string_t;
    using binary_t = ordered_json::binary_t;

    explicit Builder(ordered_json& root) : m_root(root) { }

    bool null() { return place(nullptr); }
    bool boolean(bool value) { return place(value); }
    bool number_integer(number_integer_t value) { return place(value); }
    bool number_unsigned(number_unsigned_t value) { return place(value); }
    bool number_float(number_float_t value, const string_t&) { return place(value); }
    bool string(string_t& value) { return place(std::move(value)); }
    bool binary(binary_t& value) { return place(ordered_json::binary(std::move(value))); }

    bool start_object(std::size_t) { return open(ordered_json::object()); }
    bool key(string_t& key)
    {
        Open& object = m_stack.back();
        const std::size_t hash = std::hash<std::string>{}(key);
        const auto [first, last] = object.index.equal_range(hash);
        for (auto it = first; it != last; ++it) {
            if (object.members[it->second].first == key) {
                m_slot = &object.members[it->second].second;
                return true;
            }
        }
        object.index.emplace(hash, object.members.size());
        object.members.emplace_back(std::move(key), nullptr);
        m_slot = &object.members.back().second;
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(ordered_json::array()); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&)
    {
        m_error_at = position;
        return false;
    }

    bool too_deep() const { return m_too_deep; }
    std::size_t error_at() const { return m_error_at; }

private:
    using Members = ordered_json::object_t::Container;
    struct Open
    {
        ordered_json* value;
        // Objects only: the members so far, and where each key's hash is.
        std::vector<std::pair<std::string, ordered_json>> members;
        std::unordered_multimap<std::size_t, std::size_t> index;
    };

    // Where the next value goes: the root, the next element of the open
    // list, or the member whose key came last.
    ordered_json* target()
    {
        if (m_stack.empty())
            return &m_root;
        ordered_json& open = *m_stack.back().value;
        if (open.is_array()) {
            auto& elements = open.get_ref<ordered_json::array_t&>();
            elements.emplace_back();
            return &elements.back();
        }
        return m_slot;
    }

    template <typename V>
    bool place(V&& value)
    {
        *target() = ordered_json(std::forward<V>(value));
        return true;
    }

    bool open(ordered_json&& empty)
    {
        if (m_stack.size() >= std::size_t(MAX_JSON_DEPTH)) {
            m_too_deep = true;
            return false;
        }
        ordered_json* const slot = target();
        *slot = std::move(empty);
        m_stack.push_back({slot, {}, {}});
        return true;
    }

    bool close()
    {
        Open& open = m_stack.back();
        if (open.value->is_object()) {
            auto& members = static_cast<Members&>(open.value->get_ref<ordered_json::object_t&>());
            members.reserve(open.members.size());
            for (auto& [key, value] : open.members)
                members.emplace_back(std::move(key), std::move(value));
        }
        m_stack.pop_back();
        return true;
    }

    ordered_json& m_root;
    std::vector<Open> m_stack;
    ordered_json* m_slot = nullptr;
    bool m_too_deep = false;
    std::size_t m_error_at = 0;
};

} // namespace

Result<ordered_json> parse_json(const QByteArray& bytes)
{
    using Failure = Result<ordered_json>;
    // The JSON reader would skip a byte-order mark silently; our files have
    // none, so a file that starts with one was not written by us.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Failure::failure(QStringLiteral("starts with a UTF-8 byte-order mark"));
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return Failure::failure(QStringLiteral("not valid UTF-8"));
    // The reader takes a NUL byte for the end of the text and would accept
    // whatever follows it; JSON never holds one outside an escape.
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0) {
        const auto [line, column] = position_of(bytes, std::size_t(nul));
        return Failure::failure(QStringLiteral("not valid JSON (line %1, column %2)").arg(line).arg(column));
    }

    ordered_json document;
    Builder builder(document);
    bool parsed = false;
    try {
        parsed = ordered_json::sax_parse(bytes.constBegin(), bytes.constEnd(), &builder);
    } catch (const ordered_json::exception&) {
        return Failure::failure(QStringLiteral("not valid JSON"));
    }
    if (builder.too_deep())
        return Failure::failure(QStringLiteral("nested more than %1 levels deep").arg(MAX_JSON_DEPTH));
    if (!parsed) {
        const std::size_t at = builder.error_at();
        const auto [line, column] = position_of(bytes, at > 0 ? at - 1 : 0);
        return Failure::failure(QStringLiteral("not valid JSON (line %1, column %2)").arg(line).arg(column));
    }
    return document;
}

QString json_kind(const ordered_json& value)
{
    switch (value.type()) {
    case ordered_json::value_t::object:
        return QStringLiteral("an object");
    case ordered_json::value_t::array:
        return QStringLiteral("a list");
    case ordered_json::value_t::string:
        return QStringLiteral("a text");
    case ordered_json::value_t::boolean:
        return QStringLiteral("true or false");
    case ordered_json::value_t::null:
        return QStringLiteral("null");
    case ordered_json::value_t::number_integer:
    case ordered_json::value_t::number_unsigned:
    case ordered_json::value_t::number_float:
        return QStringLiteral("a number");
    default:
        return QStringLiteral("something else");
    }
}

QByteArray dump_json(const ordered_json& value)
{
    QByteArray bytes = QByteArray::fromStdString(value.dump(2, ' ', true));
#ifdef Q_OS_WIN
    // Raw line feeds occur only in the layout: inside strings they are escaped.
    bytes.replace("\n", "\r\n");
#endif
    return bytes;
}
