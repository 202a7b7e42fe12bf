// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/http/http_rules.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

// Drops white space from both ends and returns a view into the same characters, so the result
// lives no longer than the text passed in. Blank input gives an empty view.
std::string_view trimmed(std::string_view text)
{
    const auto is_space
        = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && is_space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_space(text.back()))
        text.remove_suffix(1);
    return text;
}

// A decimal number with white space around it and an optional leading "+".
struct Number
{
    // Overflow has a kind of its own because decide_range() answers it differently from bad
    // syntax: a start that is too large is unsatisfiable, an end that is too large is capped.
    enum class Kind { value, too_large, not_a_number };
    Kind kind = Kind::not_a_number;
    qint64 value = 0;
};
Number parse_number(std::string_view text)
{
    text = trimmed(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // The digit test comes first because from_chars() would take a leading "-" for a signed type
    // and would stop quietly at the first stray character. A lone "+" is empty by now and is no
    // number.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    qint64 value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        return {Number::Kind::too_large, 0};
    if (error != std::errc() || end != text.data() + text.size())
        return {};
    return {Number::Kind::value, value};
}

// Keeps empty parts and yields at least one, so the caller can tell from the count how many
// separators there were: "-500" split at "-" gives "" and "500". The parts are views into `text`.
std::vector<std::string_view> split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(from));
            return parts;
        }
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Turns a Range header into inclusive bounds for a file of `size` bytes. An absent header gives
// `whole`; a range that covers the entire file, such as "bytes=0-", still gives `partial` and so a
// 206 from send_file_content().
RangeDecision decide_range(std::string_view value, qint64 size)
{
    using Kind = RangeDecision::Kind;
    // The end is inclusive, so an empty file gives 0 to -1, which send_file_content() turns into a
    // length of 0.
    if (value.empty())
        return {Kind::whole, 0, size - 1};

    const auto unit_and_bounds = split(value, '=');
    if (unit_and_bounds.size() != 2)
        return {Kind::invalid};
    const std::string_view bounds_text = unit_and_bounds[1];

    qint64 start = 0;
    qint64 end = size - 1;
    if (bounds_text.find('-') != std::string_view::npos) {
        // Exactly one dash is accepted. A list such as "0-1,5-9" splits into three parts and is
        // invalid, which keeps a reply to a single range.
        const auto bounds = split(bounds_text, '-');
        if (bounds.size() != 2)
            return {Kind::invalid};
        Number first;
        Number last;
        // An omitted bound is legal but would parse as not_a_number, hence the emptiness test
        // before each parse. Both syntax checks precede the size checks, so a malformed bound is
        // invalid even when the other one is too large.
        if (!bounds[0].empty() && (first = parse_number(bounds[0])).kind == Number::Kind::not_a_number)
            return {Kind::invalid};
        if (!bounds[1].empty() && (last = parse_number(bounds[1])).kind == Number::Kind::not_a_number)
            return {Kind::invalid};
        // A number too large for 64 bits lies past the end of any file.
        if (first.kind == Number::Kind::too_large)
            return {Kind::unsatisfiable};
        // The cap is harmless to the arithmetic below: as an end it is cut to the last byte, and
        // as a suffix it makes the subtraction negative, which becomes 0.
        if (last.kind == Number::Kind::too_large)
            last = {Number::Kind::value, std::numeric_limits<qint64>::max()};
        if (!bounds[0].empty()) {
            start = first.value;
            if (!bounds[1].empty())
                end = last.value;
        } else if (!bounds[1].empty()) {
            // A suffix: the last N bytes, the whole file when it is shorter.
            start = std::max<qint64>(0, size - last.value);
        }
    }
    // For 1000 bytes, "900-2000" becomes 900 to 999 and "-200" becomes 800 to 999, while "1000-",
    // "-0" and "500-400" are unsatisfiable. An empty file satisfies no range, since start is at
    // least 0.
    if (start >= size || end < start)
        return {Kind::unsatisfiable};
    end = std::min(end, size - 1);
    return {Kind::partial, start, end};
}

// Collects raw bytes and converts them from UTF-8 at the end, because one character may span
// several escapes: "%C3%A9" is a single "é". An incomplete or non-hex escape such as "%4" or "%zz"
// stays as written.
QString percent_decode(std::string_view text)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(text.size()));
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = hex_value(text[i + 1]);
            const int low = hex_value(text[i + 2]);
            if (high >= 0 && low >= 0) {
                bytes.append(char(high * 16 + low));
                i += 2;
                continue;
            }
        }
        bytes.append(text[i]);
    }
    return QString::fromUtf8(bytes);
}

// Splits a request target into the listing or a file's two candidate names: the whole decoded path
// and its last component. For "/a/b%20c.bin" these are "a/b c.bin" and "b c.bin".
RequestRoute route_target(std::string_view target)
{
    // The query is cut before decoding, so an escaped "%3F" remains part of the name. Without a
    // "?", find() returns npos and substr() keeps everything.
    const std::string_view path = target.substr(0, target.find('?'));
    const QString decoded = percent_decode(path);
    // The slash is looked for in the raw target, so a name ending in an escaped "%2F" is not taken
    // for the listing.
    if ((!target.empty() && target.back() == '/') || decoded == QLatin1String("/index.html"))
        return {true, {}, {}};

    QString full = decoded;
    while (full.startsWith(QLatin1Char('/')))
        full.remove(0, 1);
    QString name = full;
    // Backslashes count as separators for the short name alone; `full` keeps them, so a file whose
    // name contains one can still be matched exactly.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (name.endsWith(QLatin1Char('/')))
        name.chop(1);
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    return {false, name, full};
}

// Leaves "/" unescaped, so a slash in a name acts as a path separator in the link. "?", "#" and
// "%" are escaped and survive the trip through route_target(). Dots are not escaped, which is why
// link_leads_to() has to check for dot segments.
QByteArray listing_link(const QString& name)
{
    return name.toUtf8().toPercentEncoding("/~");
}

namespace {

// RFC 3986's removal of "." and ".." segments from an absolute path, which
// every client applies before it sends a request.
QByteArray without_dot_segments(const QByteArray& path)
{
    const QList<QByteArray> segments = path.split('/');
    QList<QByteArray> kept;
    // Starts at 1 because the leading "/" makes the first segment empty; the return puts that
    // slash back.
    for (qsizetype i = 1; i < segments.size(); ++i) {
        const QByteArray& segment = segments.at(i);
        const bool last = i == segments.size() - 1;
        if (segment == ".") {
            if (last)
                kept.append(QByteArray());
        } else if (segment == "..") {
            if (!kept.isEmpty())
                kept.removeLast();
            // A final "." or ".." names a folder, so an empty segment is kept to preserve the
            // trailing slash: "/a/b/.." becomes "/a/". A ".." at the root removes nothing.
            if (last)
                kept.append(QByteArray());
        } else {
            kept.append(segment);
        }
    }
    return '/' + kept.join('/');
}

} // namespace

// Plays a client's part: builds the link, resolves it, routes it and compares the result with the
// name. "index.html" and ".." fail because they end at the listing, and "a/../b" fails because it
// arrives as "b".
bool link_leads_to(const QString& name)
{
    const QByteArray link = listing_link(name);
    // "//" would name another host; a leading "/" is a path from the root.
    if (link.startsWith("//"))
        return false;
    const QByteArray target = without_dot_segments(link.startsWith('/') ? link : '/' + link);
    const RequestRoute route = route_target(std::string_view(target.constData(), std::size_t(target.size())));
    return !route.listing && route.full_name == name;
}

// Different names can give the same result: "a b" and "a_b" both become "a_b", and
// HttpFileMap::insert() then keeps the later record.
QString sanitised_name(const QString& base_name)
{
    QString name = base_name;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name;
}

// Works in one pass over the source, so the "&" of an entity just written is not escaped again.
// Quotes are covered too, which makes the result fit for attribute values.
QString html_escape(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            escaped += QLatin1String("&amp;");
            break;
        case '<':
            escaped += QLatin1String("&lt;");
            break;
        case '>':
            escaped += QLatin1String("&gt;");
            break;
        case '"':
            escaped += QLatin1String("&quot;");
            break;
        case '\'':
            escaped += QLatin1String("&#x27;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Divides by 1024 until the value drops below it: 1536 gives "1.5 KB" and 500 gives "500.0 B".
// Whatever outlasts GB is shown in TB, however large.
QString listing_size_text(qint64 size)
{
    static const std::array<const char*, 4> units = {"B", "KB", "MB", "GB"};
    double value = double(size);
    for (const char* unit : units) {
        if (value < 1024.0)
            return QStringLiteral("%1 %2").arg(value, 0, 'f', 1).arg(QLatin1String(unit));
        value /= 1024.0;
    }
    return QStringLiteral("%1 TB").arg(value, 0, 'f', 1);
}

QByteArray listing_page(std::vector<ListingEntry> entries)
{
    // Code-point order, so upper-case ASCII sorts before lower case and
    // characters beyond the basic plane sort after all others.
    std::sort(entries.begin(), entries.end(),
              [](const ListingEntry& a, const ListingEntry& b) { return a.name.toUcs4() < b.name.toUcs4(); });

    QStringList lines = {
        QStringLiteral(
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">"),
        QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                       "<title>DBI Repository</title></head>"),
        QStringLiteral("<body><h1>Index of /</h1>"),
        QStringLiteral("<hr>"),
        QStringLiteral("<pre>"),
    };
    for (const ListingEntry& entry : entries) {
        const QByteArray link = listing_link(entry.name);
        const QString label = html_escape(entry.name);
        const qsizetype length = label.toUcs4().size();
        // Pads the size column: a label of 12 code points gets 38 spaces, and one of 50 or more
        // still gets one. The template adds another space before the size.
        const qsizetype filler = std::max<qsizetype>(1, 50 - length);
        // All four strings go in through a single arg() call. With chained calls, a "%20" in the
        // link or a "%1" in a file name would be taken for a place marker and replaced.
        lines.append(QStringLiteral("<a href=\"%1\">%2</a>%3 %4")
                         .arg(QString::fromLatin1(link), label, QString(filler, QLatin1Char(' ')),
                              listing_size_text(entry.size)));
    }
    lines.append(QStringLiteral("</pre>"));
    lines.append(QStringLiteral("<hr>"));
    lines.append(QStringLiteral("</body></html>"));
    return lines.join(QLatin1Char('\n')).toUtf8();
}

QString status_explanation(int code)
{
    switch (code) {
    case 400:
        return QStringLiteral("Bad request syntax or unsupported method.");
    case 404:
        return QStringLiteral("Nothing matches the given URI.");
    case 416:
        return QStringLiteral("Cannot satisfy request range.");
    case 500:
        return QStringLiteral("Server got itself in trouble.");
    case 501:
        return QStringLiteral("Server does not support this operation.");
    default:
        return QString();
    }
}

// Replaces control characters, CR and LF among them, with one space each, so that text with line
// breaks, such as an exception's message, stays on one line.
QString status_line_safe(const QString& text)
{
    QString safe = text;
    for (QChar& c : safe)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return safe;
}

// The code fills both "%1" markers first; message and explanation then go in together, so a "%3"
// inside the message is left alone. An unlisted code gets an empty paragraph.
QByteArray error_page(int code, const QString& message)
{
    return QStringLiteral("<!DOCTYPE html>\n"
                          "<html><head><meta charset=\"utf-8\"><title>%1 %2</title></head>\n"
                          "<body><h1>%1 %2</h1>\n"
                          "<p>%3</p>\n"
                          "</body></html>\n")
        .arg(code)
        .arg(html_escape(message), html_escape(status_explanation(code)))
        .toUtf8();
}

QByteArray http_date(std::time_t when)
{
    // Calendar arithmetic rather than gmtime(), which is not safe to call
    // from several connection threads at once.
    using namespace std::chrono;
    static const std::array<const char*, 7> days_of_week = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const std::array<const char*, 12> months
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // floor() rounds towards the past, so times before 1970 also fall on the right day: -1 gives
    // "Wed, 31 Dec 1969 23:59:59 GMT".
    const sys_seconds time = floor<seconds>(system_clock::from_time_t(when));
    const sys_days day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(time - day);
    char text[40];
    // c_encoding() counts from Sunday as 0, matching the table, while months count from 1 and need
    // the subtraction. The fixed English names keep the text independent of the locale.
    std::snprintf(text, sizeof text, "%s, %02u %s %04d %02d:%02d:%02d GMT", days_of_week[weekday(day).c_encoding()],
                  unsigned(date.day()), months[unsigned(date.month()) - 1], int(date.year()),
                  int(clock.hours().count()), int(clock.minutes().count()), int(clock.seconds().count()));
    return QByteArray(text);
}

QByteArray server_name()
{
    // The two literals are joined at compile time, so CORVANE_VERSION must expand to a quoted
    // string.
    return QByteArrayLiteral("CorvaneQt/" CORVANE_VERSION);
}
