// SPDX-License-Identifier: GPL-3.0-or-later
// What a browser or any client on the network sends: the Range header and
// the request target. Nothing may crash, a partial range always lies inside
// the file, and a target's last component holds no path separator. The input
// is also a file name: a link the listing gives to it always serves that
// file, never one whose name is a part of it.

#include "fuzz_support.h"

#include "transfer/http/http_handler.h"
#include "transfer/http/http_rules.h"

#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz::init_qt(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    // The first eight bytes choose the file size, the rest is the header.
    if (size >= 8) {
        qint64 file_size = 0;
        std::memcpy(&file_size, data, sizeof file_size);
        if (file_size < 0)
            file_size = -(file_size + 1);
        const RangeDecision range = decide_range(input.substr(8), file_size);
        if (range.kind == RangeDecision::Kind::partial) {
            fuzz::check(range.start >= 0, "a range that starts before the file");
            fuzz::check(range.start <= range.end, "a range that ends before it starts");
            fuzz::check(range.end < file_size, "a range past the end of the file");
        }
    }

    const RequestRoute route = route_target(input);
    if (!route.listing) {
        fuzz::check(!route.name.contains(QLatin1Char('/')) && !route.name.contains(QLatin1Char('\\')),
                    "a name with a path separator");
        // The name is only ever looked up in the file map, whose keys are file
        // names: "..", "." or a NUL may stay in it and simply find nothing.
    }
    (void)status_line_safe(QString::fromUtf8(input));

    const QString name = QString::fromUtf8(input);
    if (!name.isEmpty() && link_leads_to(name)) {
        HttpFileMap map;
        map.insert(name, {QStringLiteral("the file"), name});
        // Files named like parts of it, which a careless lookup would serve.
        const RequestRoute own = route_target(std::string_view(input));
        for (const QString& other : {own.name, own.full_name, QStringLiteral("a.nsp")})
            if (other != name)
                map.insert(other, {QStringLiteral("another file"), other});
        const QByteArray target = "/" + listing_link(name);
        const RequestRoute route = route_target(std::string_view(target.constData(), std::size_t(target.size())));
        const HttpFileMap::Record* served = route.listing ? nullptr : map.find(route);
        fuzz::check(served && served->path == QLatin1String("the file"), "a listed link that serves another file");
    }
    return 0;
}
