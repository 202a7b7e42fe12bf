// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <ctime>
#include <string_view>
#include <vector>

// The request rules of the HTTP service as plain functions: nothing here
// touches a socket, so each rule is tested with tables.

// What a `Range` header asks of a file of a given size.
struct RangeDecision
{
    enum class Kind {
        whole, // no Range header: 200 with the whole file
        partial, // 206 with bytes [start, end]
        invalid, // 400 "Invalid Range Header"
        unsatisfiable, // 416 with "Content-Range: bytes */{size}"
    };
    Kind kind = Kind::whole;
    qint64 start = 0;
    qint64 end = -1; // inclusive; size - 1 for a whole file

    friend bool operator==(const RangeDecision&, const RangeDecision&) = default;
};

// `value` is the Range header's value; empty means no header. A single range
// only; the unit word before "=" is not examined. A suffix range (-N) names
// the last N bytes, and a range that ends before it starts cannot be
// satisfied. Numbers too large for 64 bits are past any file: a first
// position cannot be satisfied, a last position or a suffix means "to the
// end"; only text that is not a number is invalid.
RangeDecision decide_range(std::string_view value, qint64 size);

// Where a request target leads: the listing, or a name to look up in the
// file map. The whole decoded path (without its leading "/") is looked up
// first, so a name that holds "\" or "/" is served as itself; then its last
// component, with both "/" and "\" separating, so directories in the target
// are ignored and nothing can climb out of them.
struct RequestRoute
{
    bool listing = false;
    QString name; // the last component, when not a listing
    QString full_name; // the whole decoded path, when not a listing

    friend bool operator==(const RequestRoute&, const RequestRoute&) = default;
};
RequestRoute route_target(std::string_view target);

// The listing's link to a file: its name percent-encoded from UTF-8, with
// letters, digits, "_", ".", "-", "~" and "/" as they are.
QByteArray listing_link(const QString& name);
// Whether a client that follows the listing's link to `name` (resolving it
// against the listing at "/", as a browser does) asks for exactly that name.
// A name that is "index.html", ".", "..", ends in "/" or begins with "//" or
// a dot segment would lead elsewhere.
bool link_leads_to(const QString& name);

// "%" with two hexadecimal digits becomes that byte, the rest stays; the
// bytes are read as UTF-8 with invalid sequences replaced by U+FFFD.
QString percent_decode(std::string_view text);

// The name a file is listed and requested under: spaces become "_".
QString sanitised_name(const QString& base_name);

// One entry of the listing page.
struct ListingEntry
{
    QString name; // sanitised
    qint64 size = 0;
};
// The Apache-style index page, UTF-8; entries are sorted by code points here.
QByteArray listing_page(std::vector<ListingEntry> entries);
// The listing's size column: "0.0 B" … "1.5 KB" … stopping at "TB".
QString listing_size_text(qint64 size);
QString html_escape(const QString& text);

// The short HTML page of an error reply.
QByteArray error_page(int code, const QString& message);
// The standard one-line explanation of a status code.
QString status_explanation(int code);
// A reason text that is safe in a status line: no control characters.
QString status_line_safe(const QString& text);

// "Tue, 15 Dec 2026 20:13:57 GMT".
QByteArray http_date(std::time_t when);

// The Server header's value.
QByteArray server_name();
