// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/http/http_rules.h"

#include <QTest>

// Checks the rules that turn request text into decisions, and file lists into pages, by calling
// free functions with plain values and no socket. A slot whose name ends in _data fills a table,
// and Qt Test then runs the slot of the same base name once per row, which fetches its columns by
// name and type. RangeDecision travels through such a table inside a QVariant, which this
// registration allows, and a mismatch is printed through the toString specialisation below. The
// slots share no state, so one can be run alone.
Q_DECLARE_METATYPE(RangeDecision)

namespace {

using Kind = RangeDecision::Kind;

RangeDecision partial(qint64 start, qint64 end)
{
    // Both positions are inclusive, as in the header itself: partial(5, 5) is one byte, and
    // partial(0, 999) is the whole of a 1000-byte file.
    return {Kind::partial, start, end};
}

const RangeDecision INVALID{Kind::invalid};
const RangeDecision UNSATISFIABLE{Kind::unsatisfiable};

} // namespace

namespace QTest {
// QCOMPARE picks this up to print both values when they differ, so it must be declared before the
// first comparison of two RangeDecision values in the class below.
template <>
char* toString(const RangeDecision& d)
{
    // The enum value is the index, so the words must stand in the order of the enumerators, and a
    // new kind needs its word here or the lookup runs past the array.
    static const char* const kinds[] = {"whole", "partial", "invalid", "unsatisfiable"};
    // Qt Test releases the text with delete[], hence qstrdup: a pointer into the temporary
    // QByteArray would dangle. The decision for "bytes=100-199" prints as "partial 100-199".
    return qstrdup(QByteArray(kinds[int(d.kind)]) + ' ' + QByteArray::number(d.start) + '-'
                   + QByteArray::number(d.end));
}
} // namespace QTest

class TestHttpRules final : public QObject
{
    Q_OBJECT

private slots:
    void ranges_data()
    {
        // Values are streamed into a row in the order of these columns, and their types must match
        // exactly. That is why the sizes are written qint64(1000): a plain 1000 is an int and
        // would not fit the column.
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<RangeDecision>("expected");

        QTest::newRow("no header") << QByteArray() << qint64(1000) << RangeDecision{Kind::whole, 0, 999};
        QTest::newRow("open end") << QByteArray("bytes=0-") << qint64(1000) << partial(0, 999);
        QTest::newRow("closed") << QByteArray("bytes=100-199") << qint64(1000) << partial(100, 199);
        QTest::newRow("one byte") << QByteArray("bytes=5-5") << qint64(1000) << partial(5, 5);
        // A suffix counts from the end: 1000 - 500 gives the start 500, and the end is the last
        // byte, 999. The next row asks for more than the file holds, and its start stops at 0.
        QTest::newRow("suffix: last bytes") << QByteArray("bytes=-500") << qint64(1000) << partial(500, 999);
        QTest::newRow("suffix longer than file") << QByteArray("bytes=-5000") << qint64(1000) << partial(0, 999);
        QTest::newRow("suffix of nothing") << QByteArray("bytes=-0") << qint64(1000) << UNSATISFIABLE;
        // Without a dash the number is not taken as a start: the answer covers 0 to 999, not 100
        // to 999. It is still a partial decision, unlike the row with no header.
        QTest::newRow("no dash: whole file") << QByteArray("bytes=100") << qint64(1000) << partial(0, 999);
        QTest::newRow("dash alone: whole file") << QByteArray("bytes=-") << qint64(1000) << partial(0, 999);
        QTest::newRow("any unit word") << QByteArray("items=10-19") << qint64(1000) << partial(10, 19);
        QTest::newRow("white space and plus") << QByteArray("bytes= +10 - 19 ") << qint64(1000) << partial(10, 19);
        QTest::newRow("two ranges") << QByteArray("bytes=0-1,5-9") << qint64(1000) << INVALID;
        QTest::newRow("two equals") << QByteArray("bytes=0-1=2") << qint64(1000) << INVALID;
        QTest::newRow("no equals") << QByteArray("0-100") << qint64(1000) << INVALID;
        QTest::newRow("two dashes") << QByteArray("bytes=1-2-3") << qint64(1000) << INVALID;
        QTest::newRow("not a number") << QByteArray("bytes=a-9") << qint64(1000) << INVALID;
        QTest::newRow("hex") << QByteArray("bytes=0x10-") << qint64(1000) << INVALID;
        // The dash splits this into "+" and "5", and a sign without digits is no number. The plus
        // before the 10 further up passes because digits follow it.
        QTest::newRow("sign inside") << QByteArray("bytes=+-5") << qint64(1000) << INVALID;
        // The last usable start is size - 1, here 999. A start of 1000 is well formed but names no
        // byte, so it counts as unsatisfiable and not as invalid.
        QTest::newRow("start at size") << QByteArray("bytes=1000-") << qint64(1000) << UNSATISFIABLE;
        QTest::newRow("start past size") << QByteArray("bytes=2000-3000") << qint64(1000) << UNSATISFIABLE;
        QTest::newRow("end beyond file") << QByteArray("bytes=900-5000") << qint64(1000) << partial(900, 999);
        QTest::newRow("end before start") << QByteArray("bytes=200-100") << qint64(1000) << UNSATISFIABLE;
        QTest::newRow("empty file") << QByteArray("bytes=0-") << qint64(0) << UNSATISFIABLE;
        QTest::newRow("empty file, no dash") << QByteArray("bytes=0") << qint64(0) << UNSATISFIABLE;
        QTest::newRow("empty file, suffix") << QByteArray("bytes=-10") << qint64(0) << UNSATISFIABLE;
        // With no header the end is still size - 1, which gives -1 here, so end - start + 1 yields
        // a length of 0 for an empty file.
        QTest::newRow("empty file, no header") << QByteArray() << qint64(0) << RangeDecision{Kind::whole, 0, -1};
        QTest::newRow("largest number") << QByteArray("bytes=0-9223372036854775807") << qint64(1000) << partial(0, 999);
        // Past 64 bits is past the end of any file; only text that is not a
        // number is invalid.
        QTest::newRow("first position too large")
            << QByteArray("bytes=9223372036854775808-") << qint64(1000) << UNSATISFIABLE;
        QTest::newRow("first position far too large, with a last")
            << QByteArray("bytes=99999999999999999999999-5") << qint64(1000) << UNSATISFIABLE;
        QTest::newRow("last position too large: to the end")
            << QByteArray("bytes=0-99999999999999999999999") << qint64(1000) << partial(0, 999);
        // This number is 2 to the power of 64, which an unsigned 64-bit parse that wraps would
        // read as 0. The end would then lie before the start at 990, and the request would be
        // refused and not cut at 999.
        QTest::newRow("last position too large from the middle")
            << QByteArray("bytes=990-18446744073709551616") << qint64(1000) << partial(990, 999);
        QTest::newRow("suffix too large: the whole file")
            << QByteArray("bytes=-99999999999999999999999") << qint64(1000) << partial(0, 999);
        QTest::newRow("too large and not a number")
            << QByteArray("bytes=99999999999999999999999x-") << qint64(1000) << INVALID;
    }

    void ranges()
    {
        QFETCH(QByteArray, header);
        QFETCH(qint64, size);
        QFETCH(RangeDecision, expected);
        // The view carries the length of the header, so the function may not count on a
        // terminating zero. A null QByteArray becomes a view of length 0.
        QCOMPARE(decide_range(std::string_view(header.constData(), std::size_t(header.size())), size), expected);
    }

    void routes_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("listing");
        QTest::addColumn<QString>("name");

        QTest::newRow("root") << QByteArray("/") << true << QString();
        QTest::newRow("index") << QByteArray("/index.html") << true << QString();
        QTest::newRow("encoded index") << QByteArray("/index%2ehtml") << true << QString();
        // The whole target decides here, query included: it ends in a slash, so it is a listing
        // although its path names a file. "/?x=1" two rows down is the reverse case, with the path
        // "/" and no slash at the end.
        QTest::newRow("slash in query") << QByteArray("/x.nsp?a=/") << true << QString();
        QTest::newRow("any directory") << QByteArray("/dir/") << true << QString();
        QTest::newRow("query is not a listing") << QByteArray("/?x=1") << false << QString();
        QTest::newRow("plain") << QByteArray("/My_Game.nsp") << false << QString("My_Game.nsp");
        QTest::newRow("directories ignored") << QByteArray("/any/dir/My_Game.nsp") << false << QString("My_Game.nsp");
        QTest::newRow("encoded space stays a space") << QByteArray("/My%20Game.nsp") << false << QString("My Game.nsp");
        QTest::newRow("plus stays") << QByteArray("/a+b.nsp") << false << QString("a+b.nsp");
        QTest::newRow("query cut") << QByteArray("/a.nsp?dl=1") << false << QString("a.nsp");
        // The encoded slash does not make a listing. It turns into a slash on decoding and is then
        // dropped from the end, which leaves "a.nsp".
        QTest::newRow("trailing slashes of the decoded path") << QByteArray("/a.nsp%2f") << false << QString("a.nsp");
        QTest::newRow("climbing out") << QByteArray("/../x.nsp") << false << QString("x.nsp");
        QTest::newRow("encoded dots") << QByteArray("/%2e%2e/%2e%2e/etc/passwd") << false << QString("passwd");
        QTest::newRow("encoded dots to a folder") << QByteArray("%2e%2e/") << true << QString();
        QTest::newRow("dot dot alone") << QByteArray("/..") << false << QString("..");
        QTest::newRow("back-slashes") << QByteArray("/..\\..\\x.nsp") << false << QString("x.nsp");
        QTest::newRow("encoded back-slash") << QByteArray("/a%5c..%5cx.nsp") << false << QString("x.nsp");
        // The length is passed because the text holds a zero byte: 5 characters, the zero and 4
        // more make 10. Without it the expected name would stop at "x.nsp".
        QTest::newRow("NUL byte") << QByteArray("/x.nsp%00.txt") << false << QString::fromUtf8("x.nsp\0.txt", 10);
        QTest::newRow("bad escape stays") << QByteArray("/100%zz.nsp") << false << QString("100%zz.nsp");
        QTest::newRow("escape at the end") << QByteArray("/a%2") << false << QString("a%2");
        QTest::newRow("UTF-8") << QByteArray("/%C3%A9t%C3%A9.nsp") << false << QString::fromUtf8("été.nsp");
        QTest::newRow("invalid UTF-8") << QByteArray("/a%FF.nsp") << false << QString::fromUtf8("a\xEF\xBF\xBD.nsp");
    }

    void routes()
    {
        QFETCH(QByteArray, target);
        QFETCH(bool, listing);
        QFETCH(QString, name);
        const RequestRoute route = route_target(std::string_view(target.constData(), std::size_t(target.size())));
        QCOMPARE(route.listing, listing);
        QCOMPARE(route.name, name);
        // Whatever the row, the name must be a single component under both path styles, so that it
        // cannot point into another folder.
        QVERIFY(!route.name.contains(QLatin1Char('/')));
        QVERIFY(!route.name.contains(QLatin1Char('\\')));
    }

    // A client resolves a listing's link against "/" and removes dot
    // segments before asking: only names that come back as themselves can be
    // listed, and they are looked up whole before their last component.
    void linksLeadToTheirNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("leads");
        QTest::newRow("plain") << "a.nsp" << true;
        QTest::newRow("back-slash") << "x\\y.nsp" << true;
        QTest::newRow("two back-slashes") << "a\\\\b.nsp" << true;
        QTest::newRow("slash from a preset key") << "dir/c.nsp" << true;
        QTest::newRow("query and fragment marks") << "a?b#c.nsp" << true;
        QTest::newRow("percent") << "100%.nsp" << true;
        QTest::newRow("byte-order mark") << QString(QChar(0xFEFF)) + "a.nsp" << true;
        QTest::newRow("the index") << "index.html" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("dot segment") << "./a.nsp" << false;
        QTest::newRow("climbing segment") << "d/../a.nsp" << false;
        QTest::newRow("ends in a slash") << "dir/" << false;
        QTest::newRow("from the root") << "/a.nsp" << false;
        QTest::newRow("another host") << "//host/a.nsp" << false;
    }

    void linksLeadToTheirNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, leads);
        QCOMPARE(link_leads_to(name), leads);
        if (leads) {
            // The full round trip is tried just for names said to lead back. It compares
            // full_name, since "dir/c.nsp" must return whole, while the last component alone would
            // be "c.nsp".
            const QByteArray target = "/" + listing_link(name);
            const RequestRoute route = route_target(std::string_view(target.constData(), std::size_t(target.size())));
            QCOMPARE(route.full_name, name);
        }
    }

    void listingSizes_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "0.0 B";
        QTest::newRow("1023") << qint64(1023) << "1023.0 B";
        QTest::newRow("1536") << qint64(1536) << "1.5 KB";
        QTest::newRow("1 MiB") << qint64(1048576) << "1.0 MB";
        QTest::newRow("2.5 GiB") << qint64(2684354560) << "2.5 GB";
        // The leading qint64(1) makes the product 64 bits wide; 1024 to the fourth power does not
        // fit an int.
        QTest::newRow("1 TiB") << qint64(1) * 1024 * 1024 * 1024 * 1024 << "1.0 TB";
        QTest::newRow("2048 TiB stays TB") << qint64(2048) * 1024 * 1024 * 1024 * 1024 << "2048.0 TB";
    }

    void listingSizes()
    {
        QFETCH(qint64, size);
        QFETCH(QString, text);
        QCOMPARE(listing_size_text(size), text);
    }

    void listingPage()
    {
        // The entries go in unsorted, and the page must order them by code point: capitals A and
        // B, then the small a and b, then É.
        const QByteArray page = listing_page({
            {"b.nsp", 10},
            {"A&<b>.nsp", 1536},
            {QString::fromUtf8("Été_\"q\"'.xci"), 0},
            {"B.nsp", 2048},
            {QStringLiteral("a").repeated(60), 1},
        });
        // Padding fills the shown name to 50 characters, counted after escaping and not in bytes:
        // "A&amp;&lt;b&gt;.nsp" is 19 long and gets 31 spaces, and É counts once although it takes
        // two bytes. The name of 60 characters is not cut, and two spaces still part it from its
        // size.
        const QByteArray expected = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                                    "\"http://www.w3.org/TR/html4/strict.dtd\">\n"
                                    "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                    "charset=utf-8\"><title>DBI Repository</title></head>\n"
                                    "<body><h1>Index of /</h1>\n"
                                    "<hr>\n"
                                    "<pre>\n"
                                    "<a href=\"A%26%3Cb%3E.nsp\">A&amp;&lt;b&gt;.nsp</a>"
            + QByteArray(50 - 19, ' ')
            + " 1.5 KB\n"
              "<a href=\"B.nsp\">B.nsp</a>"
            + QByteArray(45, ' ')
            + " 2.0 KB\n"
              "<a href=\""
            + QByteArray(60, 'a') + "\">" + QByteArray(60, 'a')
            + "</a>  1.0 B\n"
              "<a href=\"b.nsp\">b.nsp</a>"
            + QByteArray(45, ' ')
            + " 10.0 B\n"
              "<a href=\"%C3%89t%C3%A9_%22q%22%27.xci\">\xC3\x89t\xC3\xA9_&quot;q&quot;&#x27;.xci</a>"
            + QByteArray(50 - 27, ' ')
            + " 0.0 B\n"
              "</pre>\n"
              "<hr>\n"
              "</body></html>";
        QCOMPARE(page, expected);
    }

    void emptyListing()
    {
        QCOMPARE(listing_page({}),
                 QByteArray("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                            "\"http://www.w3.org/TR/html4/strict.dtd\">\n"
                            "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                            "charset=utf-8\"><title>DBI Repository</title></head>\n"
                            "<body><h1>Index of /</h1>\n<hr>\n<pre>\n</pre>\n<hr>\n</body></html>"));
    }

    void codePointOrder()
    {
        // U+FF21 (a BMP letter) before U+1F600: UTF-16 order would put the
        // surrogate pair first.
        const QString wide = QString::fromUtf8("\xEF\xBC\xA1.nsp");
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80.nsp");
        // They are handed over in the wrong order, so the check passes through sorting and not by
        // luck. The UTF-8 bytes agree with code point order: EF comes before F0.
        const QByteArray page = listing_page({{emoji, 1}, {wide, 1}});
        QVERIFY(page.indexOf(wide.toUtf8()) < page.indexOf(emoji.toUtf8()));
    }

    void sanitisedNames()
    {
        QCOMPARE(sanitised_name("My Game  (v1).nsp"), QString("My_Game__(v1).nsp"));
        QCOMPARE(sanitised_name("tab\there.nsp"), QString("tab\there.nsp"));
    }

    void errorPages()
    {
        const QByteArray page = error_page(404, "File <not> found");
        QVERIFY(page.contains("404"));
        QVERIFY(page.contains("File &lt;not&gt; found"));
        QVERIFY(page.contains("Nothing matches the given URI."));
        // Six characters go in and six come out: CR, LF and the zero byte become one space apiece.
        // A line break left in place would end the status line early and let the rest pass for a
        // header.
        QCOMPARE(status_line_safe(QString::fromUtf8("a\r\nb\0c", 6)), QString("a  b c"));
    }

    void dates()
    {
        QCOMPARE(http_date(0), QByteArray("Thu, 01 Jan 1970 00:00:00 GMT"));
        // The value is 20802 whole days and 74037 seconds, which is 20:33:57 in UTC.
        QCOMPARE(http_date(1797366837), QByteArray("Tue, 15 Dec 2026 20:33:57 GMT"));
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The moc output has to be
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHttpRules)
#include "tst_http_rules.moc"
