#include "transfer/json_file.h"

#include <QStringDecoder>

namespace {

using ordered_json = nlohmann::ordered_json;

struct TooDeep
{
};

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

    const ordered_json::parser_callback_t bound = [](int depth, ordered_json::parse_event_t, ordered_json&) {
        if (depth > MAX_JSON_DEPTH)
            throw TooDeep{};
        return true;
    };
    try {
        return ordered_json::parse(bytes.constBegin(), bytes.constEnd(), bound);
    } catch (const TooDeep&) {
        return Failure::failure(QStringLiteral("nested more than %1 levels deep").arg(MAX_JSON_DEPTH));
    } catch (const ordered_json::parse_error& e) {
        const auto [line, column] = position_of(bytes, e.byte > 0 ? e.byte - 1 : 0);
        return Failure::failure(QStringLiteral("not valid JSON (line %1, column %2)").arg(line).arg(column));
    } catch (const ordered_json::exception&) {
        return Failure::failure(QStringLiteral("not valid JSON"));
    }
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
