// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/http_client.h"
#include "support/temp_files.h"
#include "transfer/http/file_sender.h"
#include "transfer/http/http_handler.h"
#include "transfer/http/http_server.h"
#include "transfer/http/local_address.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// Checks the form of the value and not the time, which differs from run to run. The anchors make a
// prefix or trailing text fail as well.
const QRegularExpression DATE_VALUE(
    QStringLiteral("^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \\d\\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4} "
                   "\\d\\d:\\d\\d:\\d\\d GMT$"));

// Every response starts with Server and Date, then the given headers.
void check_head(const RawResponse& r, const QByteArray& status_line, const QList<QByteArray>& names_after_date)
{
    // A failed check in this helper returns from the helper alone: the failure is recorded, but
    // the calling slot runs on to its own checks.
    QVERIFY(r.complete_head);
    QCOMPARE(r.status_line, status_line);
    // The comparison takes in order, spelling and count, so a header that is added, lost or moved
    // fails here. The lookups at index 0 and 1 below rely on it having passed.
    QCOMPARE(r.header_names(), QList<QByteArray>({"Server", "Date"}) + names_after_date);
    QCOMPARE(r.headers.at(0).second, QByteArray("CorvaneQt/" CORVANE_VERSION));
    QVERIFY2(DATE_VALUE.match(QString::fromLatin1(r.headers.at(1).second)).hasMatch(), r.headers.at(1).second);
}

// Error pages spell it "Content-Type" while downloads and listings use "Content-type". The names
// are compared as exact bytes, so the two spellings must stay apart.
const QList<QByteArray> ERROR_HEADERS = {"Connection", "Content-Type", "Content-Length"};
const QList<QByteArray> DOWNLOAD_HEADERS = {"Content-type", "Content-Length", "Accept-Ranges", "Cache-Control"};

// Everything the peer sends until it closes the connection.
QByteArray read_until_closed(tcp::socket& socket)
{
    QByteArray bytes;
    char chunk[65536];
    boost::system::error_code ec;
    // The loop ends on an orderly close and on a reset alike, so a caller must compare the bytes
    // to notice a cut stream. On an error n is 0, and the append adds nothing.
    while (!ec) {
        const std::size_t n = socket.read_some(asio::buffer(chunk), ec);
        bytes.append(chunk, qsizetype(n));
    }
    return bytes;
}

// A socket to the server that the test drives byte by byte.
struct SlowClient
{
    explicit SlowClient(quint16 port)
    {
        // The blocking connect throws when it fails. It returns once the connection is set up,
        // which may be before the server has accepted it.
        socket.connect({asio::ip::make_address_v4("127.0.0.1"), port});
        // A small receive window keeps the server's writes waiting on us.
        socket.set_option(asio::socket_base::receive_buffer_size(16 * 1024));
    }
    void send(const QByteArray& bytes)
    {
        asio::write(socket, asio::buffer(bytes.constData(), std::size_t(bytes.size())));
    }
    QByteArray read(std::size_t n)
    {
        // Waits for exactly n bytes, response head included, and throws if the peer closes
        // earlier. Ask for no more than the response is known to hold.
        QByteArray bytes(qsizetype(n), '\0');
        asio::read(socket, asio::buffer(bytes.data(), n));
        return bytes;
    }
    QByteArray read_all() { return read_until_closed(socket); }
    // The context must stay declared before the socket: members are built in this order and
    // destroyed in reverse, and the socket uses the context for its whole life.
    asio::io_context io;
    tcp::socket socket{io};
};

} // namespace

// A typical slot puts files on disk with TestFiles, serves them through a RunningHttpSession on a
// loopback port, sends raw request bytes and takes the response apart with split_response. A port
// of 0 means the session did not start, so it is checked first. What the handler reports arrives
// in the recorder as lines of text such as "complete a.nsp". Those may come after the client has
// its last byte, so the slots wait for an event before they count or compare.
class TestHttpServer final : public QObject
{
    Q_OBJECT

private slots:
    // ---- the handler's state without a socket ----

    void fileMapKeepsTheLaterOfTwoSanitisedTwins()
    {
        // The space turns into an underscore, so the first and the third entry both want the name
        // "My_Game.nsp". The later one takes the place, and the lookup knows just the sanitised
        // form.
        const auto handler = HTTPHandler::create(
            {{"My Game.nsp", "/a/My Game.nsp"}, {"x.nsp", "/x.nsp"}, {"My_Game.nsp", "/b/My_Game.nsp"}});
        QCOMPARE(handler->file_map->names, QStringList({"My_Game.nsp", "x.nsp"}));
        QCOMPARE(handler->file_map->find("My_Game.nsp")->path, QString("/b/My_Game.nsp"));
        QCOMPARE(handler->file_map->find("My_Game.nsp")->orig_name, QString("My_Game.nsp"));
        QVERIFY(!handler->file_map->find("My Game.nsp"));
        // Both base names are accounted under their own name.
        QCOMPARE(handler->update_progress("My Game.nsp", 0, 10).file_unique_bytes, qint64(10));
        // Progress is kept by base name and not by served name, so the two twins stay apart: 10
        // bytes for one and 5 for the other make the total of 15.
        QCOMPARE(handler->update_progress("My_Game.nsp", 0, 5).unique_bytes_transferred, qint64(15));
    }

    void accounting()
    {
        const auto handler = HTTPHandler::create({{"a.nsp", "/a.nsp"}});
        handler->register_file_request("a.nsp", 1000);
        // A second request for the same name changes nothing: the size stays at the 1000 given
        // first, and the file is counted once.
        handler->register_file_request("a.nsp", 5000);
        HttpProgressTotals t = handler->update_progress("a.nsp", 0, 100);
        QCOMPARE(t.total_requested_size, qint64(1000));
        QCOMPARE(t.requested_files, 1);
        // The end is exclusive, so this span touches the one before it without overlap: 100 and
        // 100 bytes make 200.
        t = handler->update_progress("a.nsp", 100, 200);
        QCOMPARE(t.file_unique_bytes, qint64(200));
        t = handler->update_progress("a.nsp", 500, 600);
        QCOMPARE(t.file_unique_bytes, qint64(300));
        // So far 0 to 200 and 500 to 600 are covered, 300 bytes in all. The new span bridges the
        // gap and adds just the uncovered part from 200 to 500, which gives 600 and not 700.
        t = handler->update_progress("a.nsp", 150, 550);
        QCOMPARE(t.file_unique_bytes, qint64(600));
        // A name outside the list is accepted and counts towards the total.
        handler->register_file_request("other.nsp", 10);
        t = handler->update_progress("other.nsp", 0, 10);
        QCOMPARE(t.file_unique_bytes, qint64(10));
        QCOMPARE(t.unique_bytes_transferred, qint64(610));
        QCOMPARE(t.total_requested_size, qint64(1010));
        QCOMPARE(t.requested_files, 2);
    }

    void lanAddress_data()
    {
        // The route is the address the system would send from, or nothing when there is no route.
        // The three rows expect the same result: a route through the VPN must not win, and a
        // missing one must not stop the choice.
        QTest::addColumn<std::optional<quint32>>("route");
        QTest::addColumn<QString>("expected");
        QTest::newRow("route on the LAN adapter") << std::optional<quint32>(0xC0A8010A) << "192.168.1.10";
        QTest::newRow("route through the VPN") << std::optional<quint32>(0x0A080001) << "192.168.1.10";
        QTest::newRow("no route") << std::optional<quint32>() << "192.168.1.10";
    }

    void lanAddress()
    {
        QFETCH(std::optional<quint32>, route);
        QFETCH(QString, expected);
        // The wanted adapter stands last, so taking the first that is up would fail. The others
        // drop out for being loopback, a container bridge, a tunnel or link-local. Addresses are
        // 32-bit numbers with the first octet in the highest byte.
        const std::vector<AdapterAddress> adapters = {
            {"lo", "lo", true, true, false, false, 0x7F000001},
            {"docker0", "docker0", true, false, false, false, 0xAC110001},
            {"tun0", "tun0", true, false, true, false, 0x0A080001},
            {"eth1", "eth1", true, false, false, false, 0xA9FE0A0A}, // link-local
            {"wlan0", "wlan0", true, false, false, false, 0xC0A8010A},
        };
        QCOMPARE(choose_lan_address(route, adapters), std::optional<QString>(expected));
    }

    void lanAddressNoneLeft()
    {
        // The flags of virbr0 and wg0 equal those of a usable adapter, so their names must rule
        // them out. The last entry has a harmless first name, which shows that the second name is
        // looked at too. The route passed below is the address of wg0 itself, and even that does
        // not bring it back.
        const std::vector<AdapterAddress> adapters = {
            {"lo", "lo", true, true, false, false, 0x7F000001},
            {"virbr0", "virbr0", true, false, false, false, 0xC0A87A01},
            {"wg0", "wg0", true, false, false, false, 0x0A000002},
            {"eth0", "eth0", false, false, false, false, 0xC0A80002}, // down
            {"x", "vEthernet (WSL)", true, false, false, false, 0xAC100001},
        };
        QCOMPARE(choose_lan_address(0x0A000002, adapters), std::nullopt);
        // A public address on a real adapter still serves.
        QCOMPARE(choose_lan_address(std::nullopt, {{"eth0", "eth0", true, false, false, false, 0x5DB8D822}}),
                 std::optional<QString>("93.184.216.34"));
        // This asks the machine the test runs on, whose address can't be known here, so some text
        // is all that is demanded.
        QVERIFY(!HTTPHandler::get_local_ip().isEmpty());
    }

    // ---- a real listening server ----

    void listingBytes()
    {
        TestFiles files;
        files.add("My Game.nsp", 1536, 1);
        files.add("A&B.nsp", 10, 2);
        // A name no Windows file may have, as a preset's key can give it.
        files.add("xy.xci", 0, 3);
        // The file keeps a plain name on disk and gets its odd one in the list alone, which maps a
        // shown name to a path. The two need not match.
        files.list.remove("xy.xci");
        files.list.insert("x<y>.xci", files.path("xy.xci"));
        files.add(QString::fromUtf8("Été.nsz"), 2 * 1048576 + 1048576 / 2, 4);
        files.add("b.nsp", 1, 5);
        // In a folder of its own: on Windows b.nsp and B.nsp are one file.
        QVERIFY(write_file(files.path("upper/B.nsp"), pattern_bytes(2, 6)));
        files.list.insert("B.nsp", files.path("upper/B.nsp"));
        files.list.insert("gone.nsp", files.path("gone.nsp")); // not on disk: no line
        RunningHttpSession session(files.list);
        QVERIFY(session.port);

        // The padding is 50 less the length of the escaped name: "A&amp;B.nsp" is 11 long and
        // "x&lt;y&gt;.xci" 14. The sizes follow from the files above, so 2 MiB and a half shows as
        // 2.5 MB. The file missing from disk has no line.
        const QByteArray expected_body
            = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n"
              "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
              "<title>DBI Repository</title></head>\n"
              "<body><h1>Index of /</h1>\n<hr>\n<pre>\n"
              "<a href=\"A%26B.nsp\">A&amp;B.nsp</a>"
            + QByteArray(50 - 11, ' ') + " 10.0 B\n" + "<a href=\"B.nsp\">B.nsp</a>" + QByteArray(45, ' ') + " 2.0 B\n"
            + "<a href=\"My_Game.nsp\">My_Game.nsp</a>" + QByteArray(39, ' ') + " 1.5 KB\n"
            + "<a href=\"b.nsp\">b.nsp</a>" + QByteArray(45, ' ') + " 1.0 B\n"
            + "<a href=\"x%3Cy%3E.xci\">x&lt;y&gt;.xci</a>" + QByteArray(50 - 14, ' ') + " 0.0 B\n"
            + "<a href=\"%C3%89t%C3%A9.nsz\">\xC3\x89t\xC3\xA9.nsz</a>" + QByteArray(50 - 7, ' ') + " 2.5 MB\n"
            + "</pre>\n<hr>\n</body></html>";
        // The three targets must give the same bytes: a directory in the path changes neither the
        // title nor the links.
        for (const QByteArray& target : {QByteArray("/"), QByteArray("/index.html"), QByteArray("/some/dir/")}) {
            const RawResponse r = split_response(raw_exchange(session.port, get_request(target)));
            check_head(r, "HTTP/1.0 200 OK", {"Content-type", "Content-Length"});
            QCOMPARE(r.header("Content-type"), QByteArray("text/html; charset=utf-8"));
            QCOMPARE(r.header("Content-Length"), QByteArray::number(expected_body.size()));
            QCOMPARE(r.body, expected_body);
        }
        QVERIFY(session.recorder->logs().isEmpty());
    }

    void routes_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("status");
        // With a query after the slash this is no listing but a lookup of the empty name, which
        // the list doesn't hold.
        QTest::newRow("query only") << QByteArray("/?x=1") << QByteArray("HTTP/1.0 404 File not found");
        QTest::newRow("directories ignored") << QByteArray("/any/dir/My_Game.nsp") << QByteArray("HTTP/1.0 200 OK");
        QTest::newRow("with a query") << QByteArray("/My_Game.nsp?v=2") << QByteArray("HTTP/1.0 200 OK");
        // The file has this very name on disk, yet it is offered with an underscore, and the name
        // with the space is unknown to the server.
        QTest::newRow("base name with space")
            << QByteArray("/My%20Game.nsp") << QByteArray("HTTP/1.0 404 File not found");
        QTest::newRow("case matters") << QByteArray("/my_game.nsp") << QByteArray("HTTP/1.0 404 File not found");
        QTest::newRow("climbing out") << QByteArray("/../../My_Game.nsp") << QByteArray("HTTP/1.0 200 OK");
        QTest::newRow("climbing to a secret")
            << QByteArray("/../secret.txt") << QByteArray("HTTP/1.0 404 File not found");
        QTest::newRow("encoded climbing")
            << QByteArray("/%2e%2e/%2e%2e/secret.txt") << QByteArray("HTTP/1.0 404 File not found");
        QTest::newRow("back-slashes") << QByteArray("/..\\secret.txt") << QByteArray("HTTP/1.0 404 File not found");
        QTest::newRow("NUL") << QByteArray("/My_Game.nsp%00") << QByteArray("HTTP/1.0 404 File not found");
        QTest::newRow("dot dot") << QByteArray("/..") << QByteArray("HTTP/1.0 404 File not found");
        // The longer reason phrase marks a name that is in the list but whose file can't be
        // opened. An unknown name gets the shorter one.
        QTest::newRow("vanished") << QByteArray("/gone.nsp") << QByteArray("HTTP/1.0 404 File not found on disk");
    }

    void routes()
    {
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, status);
        TestFiles files;
        const QByteArray content = files.add("My Game.nsp", 3000, 9);
        // The file does exist in the test's folder, so a 404 for it proves that the list decides
        // and not the disk. It is left out of files.list on purpose.
        write_file(files.dir.filePath("secret.txt"), "secret");
        files.list.insert("gone.nsp", files.path("gone.nsp"));
        RunningHttpSession session(files.list);
        QVERIFY(session.port);

        const RawResponse r = split_response(raw_exchange(session.port, get_request(target)));
        if (status.endsWith("200 OK")) {
            check_head(r, status, DOWNLOAD_HEADERS);
            QCOMPARE(r.body, content);
        } else {
            check_head(r, status, ERROR_HEADERS);
            QCOMPARE(r.header("Connection"), QByteArray("close"));
            QCOMPARE(r.header("Content-Type"), QByteArray("text/html;charset=utf-8"));
            QCOMPARE(r.header("Content-Length"), QByteArray::number(r.body.size()));
            QVERIFY(r.body.contains("404"));
            // This covers the content of the unlisted file and the requested name as well: the
            // error page must not echo the target, which holds the same word.
            QVERIFY(!r.body.contains("secret"));
        }
    }

    void ranges_data()
    {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("content_range");
        // The two columns are the inclusive positions of the expected body. Refused rows carry 0
        // and -1, and the test takes a last below the first as the sign that no body of the file
        // is due.
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");

        const qint64 s = 1000;
        QTest::newRow("0-") << QByteArray("bytes=0-") << s << QByteArray("206 Partial Content")
                            << QByteArray("bytes 0-999/1000") << qint64(0) << qint64(999);
        QTest::newRow("100-199") << QByteArray("bytes=100-199") << s << QByteArray("206 Partial Content")
                                 << QByteArray("bytes 100-199/1000") << qint64(100) << qint64(199);
        QTest::newRow("suffix") << QByteArray("bytes=-300") << s << QByteArray("206 Partial Content")
                                << QByteArray("bytes 700-999/1000") << qint64(700) << qint64(999);
        QTest::newRow("no dash") << QByteArray("bytes=100") << s << QByteArray("206 Partial Content")
                                 << QByteArray("bytes 0-999/1000") << qint64(0) << qint64(999);
        QTest::newRow("unit word") << QByteArray("pages=10-19") << s << QByteArray("206 Partial Content")
                                   << QByteArray("bytes 10-19/1000") << qint64(10) << qint64(19);
        QTest::newRow("header name case") << QByteArray("bytes=1-2") << s << QByteArray("206 Partial Content")
                                          << QByteArray("bytes 1-2/1000") << qint64(1) << qint64(2);
        QTest::newRow("two ranges") << QByteArray("bytes=0-1,5-6") << s << QByteArray("400 Invalid Range Header")
                                    << QByteArray() << qint64(0) << qint64(-1);
        QTest::newRow("two equals") << QByteArray("bytes=0=1") << s << QByteArray("400 Invalid Range Header")
                                    << QByteArray() << qint64(0) << qint64(-1);
        QTest::newRow("start = size") << QByteArray("bytes=1000-") << s
                                      << QByteArray("416 Requested Range Not Satisfiable") << QByteArray("bytes */1000")
                                      << qint64(0) << qint64(-1);
        QTest::newRow("end beyond") << QByteArray("bytes=990-5000") << s << QByteArray("206 Partial Content")
                                    << QByteArray("bytes 990-999/1000") << qint64(990) << qint64(999);
        QTest::newRow("empty file") << QByteArray("bytes=0-") << qint64(0)
                                    << QByteArray("416 Requested Range Not Satisfiable") << QByteArray("bytes */0")
                                    << qint64(0) << qint64(-1);
        QTest::newRow("end before start")
            << QByteArray("bytes=500-100") << s << QByteArray("416 Requested Range Not Satisfiable")
            << QByteArray("bytes */1000") << qint64(0) << qint64(-1);
        QTest::newRow("last position past 64 bits")
            << QByteArray("bytes=0-18446744073709551616") << s << QByteArray("206 Partial Content")
            << QByteArray("bytes 0-999/1000") << qint64(0) << qint64(999);
        QTest::newRow("first position past 64 bits")
            << QByteArray("bytes=18446744073709551616-") << s << QByteArray("416 Requested Range Not Satisfiable")
            << QByteArray("bytes */1000") << qint64(0) << qint64(-1);
        QTest::newRow("not a number") << QByteArray("bytes=1x-") << s << QByteArray("400 Invalid Range Header")
                                      << QByteArray() << qint64(0) << qint64(-1);
        QTest::newRow("no range") << QByteArray() << s << QByteArray("200 OK") << QByteArray() << qint64(0)
                                  << qint64(999);
        QTest::newRow("empty value is no range")
            << QByteArray("") << s << QByteArray("200 OK") << QByteArray() << qint64(0) << qint64(999);
    }

    void ranges()
    {
        QFETCH(QByteArray, range);
        QFETCH(qint64, size);
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, content_range);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        TestFiles files;
        const QByteArray content = files.add("a.nsp", size, 3);
        RunningHttpSession session(files.list);
        QVERIFY(session.port);

        // The row's tag steers the request here and again below, so renaming one of these two rows
        // without changing its string would quietly send an ordinary request.
        const bool header_name_case = QTest::currentDataTag() == QByteArray("header name case");
        QList<QByteArray> lines;
        // A null and an empty QByteArray both count as empty, so the column can't tell a missing
        // header from one without a value. The tag makes the difference.
        if (QTest::currentDataTag() == QByteArray("empty value is no range"))
            lines.append("Range:");
        else if (!range.isEmpty())
            lines.append((header_name_case ? "rAnGe: " : "Range: ") + range);
        const RawResponse r = split_response(raw_exchange(session.port, get_request("/a.nsp", lines)));
        // The order of the headers depends on the answer: a 206 has Content-Range in front of the
        // download headers, and a 416 has it behind the error headers.
        if (status.startsWith("206")) {
            check_head(r, "HTTP/1.0 " + status, QList<QByteArray>{"Content-Range"} + DOWNLOAD_HEADERS);
            QCOMPARE(r.header("Content-Range"), content_range);
        } else if (status.startsWith("200")) {
            check_head(r, "HTTP/1.0 " + status, DOWNLOAD_HEADERS);
        } else if (status.startsWith("416")) {
            check_head(r, "HTTP/1.0 " + status, ERROR_HEADERS + QList<QByteArray>{"Content-Range"});
            QCOMPARE(r.header("Content-Range"), content_range);
        } else {
            check_head(r, "HTTP/1.0 " + status, ERROR_HEADERS);
        }
        // Both ends count, so 100 to 199 gives 199 - 100 + 1 = 100 bytes.
        if (last >= first) {
            QCOMPARE(r.header("Content-Length"), QByteArray::number(last - first + 1));
            QCOMPARE(r.header("Content-type"), QByteArray("application/octet-stream"));
            QCOMPARE(r.header("Accept-Ranges"), QByteArray("bytes"));
            QCOMPARE(r.header("Cache-Control"), QByteArray("no-cache, no-store, must-revalidate"));
            QCOMPARE(r.body, content.mid(first, last - first + 1));
            // For a file of 1000 bytes the percentage is the byte count divided by 10 and rounded
            // down: 100 bytes report 10, and the two bytes 1 to 2 report 0. Waiting for this event
            // also makes sure the start line, if there is one, has been recorded before it is
            // counted.
            QVERIFY(session.recorder->wait_for("file_progress a.nsp " + QString::number((last - first + 1) / 10)));
            // The start is logged for a range that begins at byte 0. Later ranges of the same file
            // stay quiet, so a client that fetches in parts does not fill the log.
            QCOMPARE(session.recorder->count("log info Starting transfer: a.nsp"), first == 0 ? 1 : 0);
        } else {
            // Refused requests are neither registered nor logged.
            QCOMPARE(handler_requested(session), 0);
            QVERIFY(session.recorder->logs().isEmpty());
        }
    }

    void otherMethods_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<bool>("page");
        QTest::newRow("POST") << QByteArray("POST / HTTP/1.0\r\nContent-Length: 3\r\n\r\nabc") << true;
        // The answer to HEAD has the headers of the error page and its length but no page, so the
        // length is above 0 while the body is empty.
        QTest::newRow("HEAD") << QByteArray("HEAD /a.nsp HTTP/1.0\r\n\r\n") << false;
        QTest::newRow("PUT, 1.1") << QByteArray("PUT /a.nsp HTTP/1.1\r\nHost: x\r\n\r\n") << true;
        // The reply must survive the body the server never reads.
        QTest::newRow("POST with a large body")
            << "POST / HTTP/1.0\r\nContent-Length: 2097152\r\n\r\n" + QByteArray(2097152, 'x') << true;
    }

    void otherMethods()
    {
        QFETCH(QByteArray, request);
        QFETCH(bool, page);
        TestFiles files;
        files.add("a.nsp", 10, 1);
        RunningHttpSession session(files.list);
        QVERIFY(session.port);
        const RawResponse r = split_response(raw_exchange(session.port, request));
        // The status line says HTTP/1.0 even to the row that asked with 1.1. The POST rows send a
        // body, which must not change the answer.
        check_head(r, "HTTP/1.0 501 Unsupported method", ERROR_HEADERS);
        QVERIFY(r.header("Content-Length").toInt() > 0);
        QCOMPARE(r.body.isEmpty(), !page);
        if (page)
            QCOMPARE(r.header("Content-Length"), QByteArray::number(r.body.size()));
    }

    void unreadableRequests_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("garbage") << QByteArray("\x01\x02 nonsense\r\n\r\n")
                                 << QByteArray("HTTP/1.0 400 Bad request syntax");
        QTest::newRow("bad version") << QByteArray("GET / HTTX/1.0\r\n\r\n")
                                     << QByteArray("HTTP/1.0 400 Bad request syntax");
        // This header is complete but, at 100 KiB, over the limit. The next one has no line end at
        // all, so the server must stop reading by itself and can't wait for the end of the head.
        QTest::newRow("too large") << "GET / HTTP/1.0\r\nX: " + QByteArray(100 * 1024, 'a') + "\r\n\r\n"
                                   << QByteArray("HTTP/1.0 400 Request header too large");
        QTest::newRow("endless header") << "GET /" + QByteArray(200 * 1024, 'a')
                                        << QByteArray("HTTP/1.0 400 Request header too large");
    }

    void unreadableRequests()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, status);
        TestFiles files;
        files.add("a.nsp", 10, 1);
        RunningHttpSession session(files.list);
        QVERIFY(session.port);
        const RawResponse r = split_response(raw_exchange(session.port, request));
        check_head(r, status, ERROR_HEADERS);
        // The server goes on serving.
        QCOMPARE(split_response(raw_exchange(session.port, get_request("/a.nsp"))).body, files.bytes("a.nsp"));
    }

    void downloadReportsProgressAndCompletion()
    {
        TestFiles files;
        // 25 MiB passes the marks for 10 and 20 MB and ends before 30, which gives the two debug
        // lines expected below.
        const qint64 size = 25 * 1048576;
        const QByteArray content = files.add("big.nsp", size, 11);
        files.add("empty.nsp", 0, 1);
        RunningHttpSession session(files.list);
        QVERIFY(session.port);

        // A plain exchange over loopback could be over before the first progress report is due.
        // This client holds back for a while so that reports fall into the middle of the transfer.
        SlowClient client(session.port);
        client.send(get_request("/big.nsp"));
        // Read slowly enough that reports come while the body streams.
        QByteArray received;
        QElapsedTimer timer;
        timer.start();
        // At 4096 bytes every 2 ms or more, about 600 KB are taken in 300 ms, far less than the
        // file. Once the buffers between the two are full, the server has to wait.
        while (timer.elapsed() < 300) {
            received += client.read(4096);
            QThread::msleep(2);
        }
        received += client.read_all();
        QCOMPARE(split_response(received).body, content);

        HttpSessionRecorder& rec = *session.recorder;
        // This line is the last of the download's log, so after it the list can be compared as a
        // whole.
        QVERIFY(rec.wait_for("log success Finished sending: big.nsp"));
        QStringList logs = rec.logs();
        QCOMPARE(
            logs,
            QStringList({"log info Starting transfer: big.nsp", "log debug Sending big.nsp: 10.0 MB session...",
                         "log debug Sending big.nsp: 20.0 MB session...", "log success Finished sending: big.nsp"}));
        QVERIFY(!rec.reports.empty());
        const ProgressReport& report = rec.reports.front();
        QCOMPARE(report.file_name, QString("big.nsp"));
        QCOMPARE(report.total_requested_bytes, size);
        QCOMPARE(report.requested_files, 1);
        QCOMPARE(report.current_file_size, size);
        // The file is fetched for the first time and without overlap, so the bytes sent and the
        // distinct bytes must agree.
        QCOMPARE(report.transferred_bytes, report.unique_bytes_transferred);
        // The body goes out in pieces of 131072 bytes, so a report made part way stands on a
        // multiple of that.
        QCOMPARE(report.current_file_bytes % DBIRequestHandlerPiece(), qint64(0));
        QVERIFY(report.speed_mb_s > 0);
        QCOMPARE(rec.count("complete big.nsp"), 1);
        // A download shown in progress ends with a report of its end.
        QCOMPARE(rec.reports.back().current_file_bytes, size);
        QCOMPARE(rec.reports.back().transferred_bytes, size);
        QCOMPARE(rec.events.filter("file_progress big.nsp").last(), QString("file_progress big.nsp 100"));

        // An empty file completes at once; a second download completes again.
        QCOMPARE(split_response(raw_exchange(session.port, get_request("/empty.nsp"))).header("Content-Length"),
                 QByteArray("0"));
        QVERIFY(rec.wait_for("complete empty.nsp"));
        // An empty file reports 0 percent and still counts as finished; a plain division by its
        // size would have nothing to divide by.
        QVERIFY(rec.events.contains("file_progress empty.nsp 0"));
        QVERIFY(rec.events.contains("log success Finished sending: empty.nsp"));
        const qsizetype before = rec.reports.size();
        // A hundred bytes are enough for a second completion because the count of distinct bytes
        // is kept from the first download: the file already stands at 100 percent.
        QCOMPARE(split_response(raw_exchange(session.port, get_request("/big.nsp", {"Range: bytes=0-99"}))).body,
                 content.left(100));
        QTRY_COMPARE(rec.count("complete big.nsp"), 2);
        QCOMPARE(rec.count("log success Finished sending: big.nsp"), 2);
        QCOMPARE(qsizetype(rec.reports.size()), before); // done within 0.1 s: no progress report
    }

    // A file counts as sent once 99 % of its bytes have gone out, over
    // however many downloads.
    void completionAtNinetyNinePercent()
    {
        TestFiles files;
        files.add("a.nsp", 1000, 1);
        RunningHttpSession session(files.list);
        QVERIFY(session.port);
        HttpSessionRecorder& rec = *session.recorder;

        // Positions 0 to 988 are 989 of 1000 bytes, 98.9 percent, reported as 98 and short of the
        // mark. The single byte at 989 brings it to 990, exactly 99 percent.
        QCOMPARE(split_response(raw_exchange(session.port, get_request("/a.nsp", {"Range: bytes=0-988"}))).body.size(),
                 989);
        // The absence of a completion means something only after the progress of this request has
        // arrived, so it is waited for first.
        QVERIFY(rec.wait_for("file_progress a.nsp 98"));
        QVERIFY(!rec.events.contains("complete a.nsp"));
        QCOMPARE(
            split_response(raw_exchange(session.port, get_request("/a.nsp", {"Range: bytes=989-989"}))).body.size(), 1);
        QVERIFY(rec.wait_for("complete a.nsp"));
        QVERIFY(rec.events.contains("file_progress a.nsp 99"));
        // Two requests leave a single start line, since the second range begins at 989 and not at
        // 0.
        QCOMPARE(rec.logs(), QStringList({"log info Starting transfer: a.nsp", "log success Finished sending: a.nsp"}));
    }

    void overlappingParallelDownloadsCountOnce()
    {
        TestFiles files;
        const qint64 size = 8 * 1048576;
        const QByteArray content = files.add("a.nsp", size, 4);
        RunningHttpSession session(files.list);
        QVERIFY(session.port);

        QByteArray first;
        QByteArray second;
        // The two threads write to separate strings, and these are read after both joins, so no
        // lock is needed. The checks stay on the test's own thread.
        std::thread one([&] {
            first = split_response(raw_exchange(session.port, get_request("/a.nsp", {"Range: bytes=0-5242879"}))).body;
        });
        // The ranges are 0 to 5 MiB and 3 to 8 MiB. They send 10 MiB together, but the 2 MiB in
        // the middle are shared, so the distinct bytes come to 8 MiB, the size of the file.
        std::thread two([&] {
            second = split_response(raw_exchange(session.port, get_request("/a.nsp", {"Range: bytes=3145728-"}))).body;
        });
        one.join();
        two.join();
        QCOMPARE(first, content.left(5242880));
        QCOMPARE(second, content.mid(3145728));
        QVERIFY(session.recorder->wait_for("complete a.nsp"));
        // The last bytes are booked by the server's own threads, so the totals are read after no
        // request is active.
        QTRY_COMPARE(session.handler->active_requests(), 0);
        // An empty span adds nothing, which makes this call a plain reading of the totals.
        const HttpProgressTotals totals = session.handler->update_progress("a.nsp", 0, 0);
        QCOMPARE(totals.file_unique_bytes, size);
        QCOMPARE(totals.unique_bytes_transferred, size);
        QCOMPARE(totals.total_requested_size, size);
        QCOMPARE(totals.requested_files, 1);
        for (const ProgressReport& r : session.recorder->reports)
            QVERIFY(r.current_file_bytes <= size);
    }

    // Both ways a file reaches the socket: every byte of the range in order,
    // no byte past it, and a file that shrinks mid-way ends the stream with
    // exactly what was there.
    void fileSenderRoutes_data()
    {
        QTest::addColumn<FileSender::Route>("route");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("shrink_to"); // after the first piece; -1: never
        // The odd 5 bytes leave a last piece that is not full: 24 pieces of 131072 bytes and then
        // 5.
        const qint64 size = 3 * 1048576 + 5; // more than one refill of a megabyte pipe
        for (const auto& [route, label] :
             {std::pair{FileSender::Route::fastest, "fastest"}, std::pair{FileSender::Route::fallback, "fallback"},
              std::pair{FileSender::Route::buffered, "buffered"}}) {
            // The three routes must behave alike, so they share the rows, and the label in the
            // name tells which one failed.
            const QByteArray name(label);
            QTest::newRow(name + " whole") << route << qint64(0) << size << qint64(-1);
            QTest::newRow(name + " middle") << route << qint64(1000) << qint64(2 * 1048576 + 3) << qint64(-1);
            // The file is cut to 1048583 bytes while more than 3 MiB were promised: 8 full pieces
            // and 7 bytes are left to send.
            QTest::newRow(name + " shrinks") << route << qint64(0) << size << qint64(1048576 + 7);
        }
    }

    void fileSenderRoutes()
    {
        QFETCH(FileSender::Route, route);
        QFETCH(qint64, start);
        QFETCH(qint64, length);
        QFETCH(qint64, shrink_to);
        TestFiles files;
        const QByteArray content = files.add("a.nsp", 3 * 1048576 + 5, 11);

        asio::io_context io;
        tcp::acceptor acceptor(io, {asio::ip::make_address_v4("127.0.0.1"), 0});
        tcp::socket client(io);
        // The system completes the connection from the listening queue, so connect returns before
        // accept is called and one thread can do both in turn.
        client.connect(acceptor.local_endpoint());
        tcp::socket server = acceptor.accept();
        // The reader needs its own thread: the file is likely larger than the socket buffers, and
        // a blocking send would otherwise wait for a reader that has not begun.
        auto received = std::async(std::launch::async, [&client] { return read_until_closed(client); });

        auto opened = FileSender::open(files.path("a.nsp"), route);
        QVERIFY(opened);
        QCOMPARE((*opened)->size(), qint64(content.size()));
        (*opened)->set_range(start, length);
        qint64 sent = 0;
        FileSender::Status status = FileSender::Status::ok;
        // A call may send less than it was asked for, so the loop goes by the bytes reported and
        // asks for at most what is left. The status is checked each time, or a shortened file
        // would keep it running.
        while (sent < length && status == FileSender::Status::ok) {
            const FileSender::Piece piece = (*opened)->send(server, std::min<qint64>(131072, length - sent));
            sent += piece.bytes;
            status = piece.status;
            // The cut comes after the first full piece, when the sender has already opened the
            // file and read its size. The sender must notice the new end by itself.
            if (shrink_to >= 0 && sent == 131072)
                QVERIFY(QFile::resize(files.path("a.nsp"), shrink_to));
        }
        // The reader runs until the connection closes, so without this close the get below would
        // wait for ever.
        server.close();
        const QByteArray bytes = received.get();

        const qint64 expected = shrink_to < 0 ? length : shrink_to - start;
        QCOMPARE(status, shrink_to < 0 ? FileSender::Status::ok : FileSender::Status::end_of_file);
        // The count from the sender and the bytes at the client must both match, so that a piece
        // is neither reported without being sent nor sent without being reported.
        QCOMPARE(sent, expected);
        QCOMPARE(bytes.size(), expected);
        QVERIFY(bytes == content.mid(start, expected));
    }

    void fileSenderPeerGone_data()
    {
        QTest::addColumn<FileSender::Route>("route");
        QTest::newRow("fastest") << FileSender::Route::fastest;
        QTest::newRow("fallback") << FileSender::Route::fallback;
        QTest::newRow("buffered") << FileSender::Route::buffered;
    }

    // A peer that reset the connection ends the stream as gone, not as a
    // failure to report.
    void fileSenderPeerGone()
    {
        QFETCH(FileSender::Route, route);
        TestFiles files;
        files.add("a.nsp", 1048576, 3);
        asio::io_context io;
        tcp::acceptor acceptor(io, {asio::ip::make_address_v4("127.0.0.1"), 0});
        tcp::socket client(io);
        client.connect(acceptor.local_endpoint());
        tcp::socket server = acceptor.accept();
        // With a linger time of 0 the close sends a reset and not an orderly end, which is the
        // case the sender must recognise.
        client.set_option(asio::socket_base::linger(true, 0));
        client.close();
        QTest::qWait(50); // the reset has arrived

        auto opened = FileSender::open(files.path("a.nsp"), route);
        QVERIFY(opened);
        (*opened)->set_range(0, 1048576);
        const FileSender::Piece piece = (*opened)->send(server, 131072);
        QCOMPARE(piece.status, FileSender::Status::peer_gone);
        // An empty error text tells the caller that there is nothing to log.
        QVERIFY(piece.error.isEmpty());
    }

    void clientLeavingMidDownload()
    {
        TestFiles files;
        // 64 MiB is far more than the socket buffers hold, so the server is still sending when the
        // client leaves after one.
        const QByteArray content = files.add("a.nsp", 64 * 1048576, 5);
        RunningHttpSession session(files.list);
        QVERIFY(session.port);
        {
            SlowClient client(session.port);
            client.send(get_request("/a.nsp"));
            client.read(1024 * 1024);
            // Reset rather than a polite close: the server's next write fails.
            client.socket.set_option(asio::socket_base::linger(true, 0));
            client.socket.close();
        }
        // The request is no longer active once its thread has noticed the reset. Until then a
        // further log line could still come.
        QTRY_COMPARE_WITH_TIMEOUT(session.handler->active_requests(), 0, 10000);
        QTRY_COMPARE(session.recorder->logs(), QStringList({"log info Starting transfer: a.nsp"}));
        QTest::qWait(200); // and no error line follows
        QCOMPARE(session.recorder->logs().size(), 1);
        // The part fetched before the reset stays well below 99 percent, so no completion may be
        // reported. The full download after it must then bring one.
        QCOMPARE(session.recorder->count("complete a.nsp"), 0);
        // The server keeps serving, and the accounting is not stuck.
        QCOMPARE(split_response(raw_exchange(session.port, get_request("/a.nsp"))).body, content);
        QVERIFY(session.recorder->wait_for("complete a.nsp"));
    }

    void manyClientsAtOnce()
    {
        TestFiles files;
        const qint64 size = 1048576 + 17;
        const QByteArray content = files.add("a.nsp", size, 6);
        // All from one address, which the server would cap at a few.
        HttpLimits limits;
        limits.per_address = limits.total;
        RunningHttpSession session(files.list, limits);
        QVERIFY(session.port);

        constexpr int CLIENTS = 200;
        std::vector<QByteArray> bodies(CLIENTS);
        std::vector<std::thread> threads;
        // The threads spin on this flag until the last one has been created, so that the requests
        // arrive close together and not one by one.
        std::atomic_int go{0};
        for (int i = 0; i < CLIENTS; ++i) {
            threads.emplace_back([&, i] {
                while (!go.load())
                    std::this_thread::yield();
                // Each client begins somewhere else, from 0 up to 199 * 4099 = 815701, so a mix-up
                // between connections shows as wrong content.
                const qint64 start = (qint64(i) * 4099) % size;
                // Each thread writes to its own element. The vector has its full size from the
                // start and must not grow while they run, or the elements would move.
                bodies[std::size_t(i)]
                    = split_response(
                          raw_exchange(session.port,
                                       get_request("/a.nsp", {"Range: bytes=" + QByteArray::number(start) + "-"})))
                          .body;
            });
        }
        go = 1;
        for (std::thread& t : threads)
            t.join();
        for (int i = 0; i < CLIENTS; ++i) {
            const qint64 start = (qint64(i) * 4099) % size;
            QVERIFY2(bodies[std::size_t(i)] == content.mid(start), qPrintable(QString::number(i)));
        }
        QTRY_COMPARE(session.handler->active_requests(), 0);
        // Client 0 asks for the file from its first byte, so together the ranges cover it once,
        // however often the later parts were sent.
        QCOMPARE(session.handler->update_progress("a.nsp", 0, 0).file_unique_bytes, size);
    }

    void portInUse()
    {
        asio::io_context io;
        // Port 0 lets the system pick a free one, and the acceptor listens on it until the slot
        // ends. The handler is then told to use that same port.
        tcp::acceptor taken(io, {tcp::v4(), 0});
        const quint16 port = taken.local_endpoint().port();

        const auto handler = HTTPHandler::create({{"a.nsp", "/a.nsp"}}, port);
        HttpSessionRecorder rec(*handler);
        handler->start();
        // Nobody has called stop yet: the thread must end by itself when it can't listen.
        QVERIFY(handler->wait(10000));
        QVERIFY(!handler->is_running);
        QCoreApplication::processEvents();
        QTRY_COMPARE(rec.logs().size(), 1);
        QVERIFY2(rec.logs().first().startsWith("log error HTTP Server crashed: "), qPrintable(rec.logs().first()));
        // Winsock says it in its own words, with its own number.
        QVERIFY2(rec.logs().first().contains("in use") || rec.logs().first().contains("10048"),
                 qPrintable(rec.logs().first()));
        QVERIFY(!rec.events.contains("started"));
        QElapsedTimer t;
        t.start();
        // Stopping a server that never came up has to return quickly and still report "stopped",
        // so that whoever waits for that signal isn't left hanging.
        handler->stop();
        QVERIFY(t.elapsed() < 1000);
        QVERIFY(rec.wait_for("stopped"));
    }

    void stopWhileDownloading()
    {
        TestFiles files;
        const QByteArray content = files.add("a.nsp", 32 * 1048576, 7);
        RunningHttpSession session(files.list);
        const quint16 port = session.port;
        QVERIFY(port);

        // The client takes 1 MiB of 32 and then nothing more, so the download is still under way
        // when stop is called.
        SlowClient client(port);
        client.send(get_request("/a.nsp"));
        QByteArray received = client.read(1048576);
        QElapsedTimer t;
        t.start();
        session.handler->stop();
        // The bound shows that stop does not wait for the open download, which can't finish before
        // this thread reads on.
        QVERIFY(t.elapsed() < 2000);
        QVERIFY(!session.handler->is_running);
        // The listening socket is closed by the time stop returns, while the accepted connection
        // lives on separately.
        QVERIFY(!port_accepts(port));
        // The download in progress goes on to its end.
        received += client.read_all();
        QCOMPARE(split_response(received).body, content);
        QVERIFY(session.recorder->wait_for("complete a.nsp"));
        QTRY_COMPARE(session.handler->active_requests(), 0);
    }

    void stopWhileStarting()
    {
        for (int i = 0; i < 30; ++i) {
            const quint16 port = free_port();
            const auto handler = HTTPHandler::create({{"a.nsp", "/a.nsp"}}, port);
            HttpSessionRecorder rec(*handler);
            handler->start();
            // A third of the rounds wait 200 microseconds first and the rest stop at once, so that
            // stop meets the thread at different points of its start. The outcome must be the same
            // in every round.
            if (i % 3 == 1)
                QThread::usleep(200);
            QElapsedTimer t;
            t.start();
            handler->stop();
            QVERIFY2(t.elapsed() < 2000, qPrintable(QString::number(i)));
            // After stop the thread has ended and isn't merely ending, so the handler can be
            // destroyed right away.
            QVERIFY(handler->isFinished());
            QVERIFY(!handler->is_running);
            QVERIFY(!port_accepts(port));
        }
    }

    void handlerOutlivesTheWindowWhileConnectionsRun()
    {
        TestFiles files;
        const QByteArray content = files.add("a.nsp", 16 * 1048576, 8);
        std::weak_ptr<HTTPHandler> weak;
        QByteArray received;
        {
            RunningHttpSession session(files.list);
            QVERIFY(session.port);
            // The weak pointer watches the handler without keeping it alive, so it tells whether
            // somebody else still owns it.
            weak = session.handler;
            SlowClient client(session.port);
            client.send(get_request("/a.nsp"));
            received = client.read(65536);
            session.handler->stop();
            // The recorder was built on a reference to the handler, so it goes first. After the
            // next line the test holds no strong reference any more.
            session.recorder.reset();
            session.handler.reset();
            QVERIFY(!weak.expired()); // the connection thread holds it
            received += client.read_all();
        }
        QCOMPARE(split_response(received).body, content);
        // The thread gives up its reference shortly after the client has the last byte, so this
        // needs a wait and not a single look.
        QTRY_VERIFY(weak.expired());
    }

    // Every link of the listing serves exactly the file it names: a name that
    // holds a back-slash, one that holds "/" (a preset's key), and one that is
    // the last component of another each get their own bytes. A name whose
    // link would lead a client elsewhere is left out, with a warning.
    void everyListedLinkServesItsOwnFile()
    {
        TestFiles files;
        files.add("y.nsp", 1000, 1);
        files.add("x\\y.nsp", 1001, 2);
        files.add("a\\\\b.nsp", 1002, 3);
        files.add("c.nsp", 1003, 4);
        QVERIFY(write_file(files.path("other.nsp"), pattern_bytes(1004, 5)));
        // The file behind this key has 1004 bytes and "c.nsp" has 1003. Serving by the last
        // component alone would hand out the wrong one, and the comparison would show it.
        files.list.insert("dir/c.nsp", files.path("other.nsp"));
        files.list.insert("index.html", files.path("y.nsp"));
        files.list.insert("..", files.path("y.nsp"));
        RunningHttpSession session(files.list);
        QVERIFY(session.port);

        const QByteArray listing = split_response(raw_exchange(session.port, get_request("/"))).body;
        // The link text may run up to the next quote because a quote inside a name is
        // percent-encoded in the link.
        static const QRegularExpression link(QStringLiteral("<a href=\"([^\"]*)\">"));
        QStringList served;
        for (const QRegularExpressionMatch& m : link.globalMatch(QString::fromUtf8(listing))) {
            const QByteArray href = m.captured(1).toUtf8();
            // None of the names holds a space, so the served name equals the key in files.list and
            // can be used to look up the path below.
            const QString name = QString::fromUtf8(QByteArray::fromPercentEncoding(href));
            served.append(name);
            // The link is sent as the page gave it, still encoded, the way a client would ask for
            // it.
            const RawResponse r = split_response(raw_exchange(session.port, get_request("/" + href)));
            QCOMPARE(r.status_line, QByteArray("HTTP/1.0 200 OK"));
            QVERIFY2(r.body == read_file(files.list.value(name)), qPrintable(name));
        }
        served.sort();
        QCOMPARE(served, (QStringList{"a\\\\b.nsp", "c.nsp", "dir/c.nsp", "x\\y.nsp", "y.nsp"}));
        // Two names are left out, "index.html" and "..", and each gets its warning once, although
        // every file was requested after the listing.
        QTRY_COMPARE(session.recorder->logs().filter("Left out of the HTTP listing").size(), 2);
        QVERIFY(session.recorder->logs().contains(
            "log warning Left out of the HTTP listing (a link to its name would lead elsewhere): index.html"));
    }

#ifdef Q_OS_UNIX
    // A served name that has become a FIFO or a folder is answered at once
    // with a 404, before any status line, and holds no thread.
    void servedFileReplacedByNonRegular_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a FIFO") << "link";
        QTest::newRow("folder") << "folder";
    }

    void servedFileReplacedByNonRegular()
    {
        QFETCH(QString, kind);
        TestFiles files;
        files.add("a.nsp", 1000, 1);
        RunningHttpSession session(files.list);
        QVERIFY(session.port);
        const QByteArray path = QFile::encodeName(files.path("a.nsp"));
        // The file is replaced after the session has begun, so the name is in the list as a
        // regular file and the change is met while serving.
        QVERIFY(QFile::remove(files.path("a.nsp")));
        if (kind == QLatin1String("fifo")) {
            // Opening a FIFO for reading normally blocks until somebody writes to it. Nobody does
            // here, so a plain open would hold the thread for good.
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (kind == QLatin1String("link")) {
            QCOMPARE(::mkfifo((path + ".fifo").constData(), 0600), 0);
            // The entry itself is now a link, and just its target is a FIFO, so the check has to
            // look at what the link leads to.
            QCOMPARE(::symlink((path + ".fifo").constData(), path.constData()), 0);
        } else {
            QVERIFY(QDir().mkpath(files.path("a.nsp")));
        }
        QElapsedTimer timer;
        timer.start();
        const RawResponse r = split_response(raw_exchange(session.port, get_request("/a.nsp"), 5000));
        // The exchange may take up to 5 seconds, so a blocked server shows as a failure here and
        // not as a test that hangs.
        QVERIFY(timer.elapsed() < 1000);
        check_head(r, "HTTP/1.0 404 File not found on disk", ERROR_HEADERS);
        QTRY_COMPARE_WITH_TIMEOUT(session.handler->active_requests(), 0, 1000);
        QVERIFY(session.recorder->logs().isEmpty());
    }
#endif

#ifdef Q_OS_LINUX
    // (Linux only: other systems do not say what a socket still holds
    // unacknowledged, so there what was handed over counts.)
    // Bytes count once the client has them. Sixteen ranges whose client read
    // a little and then reset add up to what reached it, not to what the
    // server handed to its socket, and with one more small range the file is
    // still far from complete.
    void resetClientsCountOnlyWhatReachedThem()
    {
        TestFiles files;
        constexpr qint64 RANGE = 256 * 1024;
        // The size is 4195328 bytes, of which the sixteen ranges make up all but the last 1024. If
        // the bytes handed to the sockets counted in full, that last range would complete the
        // file.
        const qint64 size = 16 * RANGE + 1024;
        files.add("big.nsp", size, 7);
        RunningHttpSession session(files.list);
        QVERIFY(session.port);
        for (qint64 i = 0; i < 16; ++i) {
            asio::io_context io;
            tcp::socket client(io);
            client.open(tcp::v4());
            // A small window: the server's bytes wait in its own send queue.
            client.set_option(asio::socket_base::receive_buffer_size(4096));
            client.connect({asio::ip::make_address_v4("127.0.0.1"), session.port});
            const QByteArray range
                = "Range: bytes=" + QByteArray::number(i * RANGE) + "-" + QByteArray::number((i + 1) * RANGE - 1);
            const QByteArray request = get_request("/big.nsp", {range});
            asio::write(client, asio::buffer(request.constData(), std::size_t(request.size())));
            QByteArray got(16 * 1024, '\0');
            asio::read(client, asio::buffer(got.data(), std::size_t(got.size())));
            QTest::qWait(150); // the server has handed its socket all it could
            client.set_option(asio::socket_base::linger(true, 0));
            client.close();
        }
        const QByteArray last
            = split_response(
                  raw_exchange(session.port,
                               get_request("/big.nsp", {"Range: bytes=" + QByteArray::number(16 * RANGE) + "-"})))
                  .body;
        QCOMPARE(last.size(), qint64(1024));
        QTRY_COMPARE(session.handler->active_requests(), 0);
        QTest::qWait(200);
        const qint64 counted = session.handler->update_progress("big.nsp", 0, 0).file_unique_bytes;
        // The clients read 16 KiB apiece, headers included, which makes 262144 bytes, and the last
        // range adds 1024. A quarter of the file, 1048832, leaves room for what was still waiting
        // unread on the client's side.
        QVERIFY2(counted < size / 4, qPrintable(QString::number(counted)));
        QCOMPARE(session.recorder->count("complete big.nsp"), 0);
        QVERIFY(session.recorder->logs().filter("Finished sending").isEmpty());
        // A reset is the client going away: nothing to report as an error.
        QVERIFY(session.recorder->logs().filter("Error").isEmpty());
    }
#endif

    // A client that connects and never finishes its request is closed after
    // the time limit, without a reply.
    void headThatNeverCompletesIsClosed()
    {
        TestFiles files;
        files.add("a.nsp", 1000, 1);
        HttpLimits limits;
        limits.head_time = std::chrono::milliseconds(300);
        RunningHttpSession session(files.list, limits);
        QVERIFY(session.port);
        QElapsedTimer timer;
        timer.start();
        // The blank line that ends a request head is missing, so the server can't begin an answer
        // and its time limit must act.
        const QByteArray reply = raw_exchange(session.port, "GET /a.nsp HTTP/1.0\r\nHost: x", 5000);
        // The lower bound shows that the server did wait, with 50 ms of slack for the timers. The
        // upper one lies below the 5 seconds of the exchange, so it was the server that closed and
        // not the client that gave up.
        QVERIFY2(timer.elapsed() >= 250 && timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(reply.isEmpty());
        QTRY_COMPARE(session.handler->active_requests(), 0);
        // A whole request still gets its file.
        QCOMPARE(split_response(raw_exchange(session.port, get_request("/a.nsp"))).body, files.bytes("a.nsp"));
    }

    // A client that stops reading ends its download after the stall limit,
    // which counts as a failed transfer: one that read a little first, and
    // one with a tiny window that never reads, whose zero-window probes let a
    // page through now and then and so would restart a mere send time limit.
    void clientThatStopsReadingFailsTheDownload_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("reads");
        QTest::newRow("reads 1 KiB, then nothing") << 16 * 1024 << 1024;
        QTest::newRow("4 KiB window, reads nothing") << 4096 << 0;
    }

    void clientThatStopsReadingFailsTheDownload()
    {
        QFETCH(int, window);
        QFETCH(int, reads);
        TestFiles files;
        // The file must be far larger than the buffers on both sides. A small one would be handed
        // over completely, and the server would have nothing left to wait for.
        files.add("big.nsp", 64 * 1048576, 3);
        HttpLimits limits;
        limits.stall_time = std::chrono::milliseconds(400);
        RunningHttpSession session(files.list, limits);
        QVERIFY(session.port);
        {
            asio::io_context io;
            tcp::socket client(io);
            client.open(tcp::v4());
            client.set_option(asio::socket_base::receive_buffer_size(window));
            client.connect({asio::ip::make_address_v4("127.0.0.1"), session.port});
            const QByteArray request = get_request("/big.nsp");
            asio::write(client, asio::buffer(request.constData(), std::size_t(request.size())));
            if (reads > 0) {
                QByteArray some(reads, '\0');
                asio::read(client, asio::buffer(some.data(), std::size_t(reads)));
            }
            QElapsedTimer timer;
            timer.start();
            // The client has to stay open until the failure is seen, which is why the wait stands
            // inside its block. Closing it earlier would look like a client that left, and that is
            // not reported as a failure.
            QVERIFY(session.recorder->wait_for("failed big.nsp", 10000));
            QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        }
        // The limit appears in the message in seconds: 400 ms becomes 0.4 s.
        QVERIFY(session.recorder->logs().contains(
            "log error Error serving big.nsp: the client accepted no data for 0.4 s"));
        QCOMPARE(session.recorder->count("complete big.nsp"), 0);
        QTRY_COMPARE(session.handler->active_requests(), 0);
    }

    // One address may hold only so many connections: the next gets an
    // immediate 503 and costs no thread, while another address is served and
    // the connections already held go on byte for byte.
    void connectionsBeyondTheCapAreTurnedAway()
    {
        TestFiles files;
        const QByteArray content = files.add("a.nsp", 3 * 1048576 + 7, 5);
        RunningHttpSession session(files.list);
        QVERIFY(session.port);
        // They are kept by pointer because a SlowClient owns an io_context, which can be neither
        // copied nor moved, so the vector could not hold it directly.
        std::vector<std::unique_ptr<SlowClient>> held;
        for (int i = 0; i < HttpLimits::PER_ADDRESS; ++i) {
            held.push_back(std::make_unique<SlowClient>(session.port));
            held.back()->send("GET /a.nsp HTTP/1.0\r\n"); // half a head
        }
        // A connection counts from the moment the server accepts it, which may be after connect
        // has returned. The next clients may come only when the places are really taken.
        QTRY_COMPARE(session.handler->active_connections(), HttpLimits::PER_ADDRESS);

        // The refusal comes at once, before the client says anything; these
        // clients only listen, as bytes of a request that reach the socket
        // after its close make Windows reset the connection under the reply.
        for (int i = 0; i < 3; ++i) {
            const RawResponse refused = split_response(raw_exchange(session.port, QByteArray(), 5000));
            QCOMPARE(refused.status_line, QByteArray("HTTP/1.0 503 Service Unavailable"));
            QCOMPARE(refused.header("Retry-After"), QByteArray("1"));
            QCOMPARE(refused.header("Connection"), QByteArray("close"));
        }
        // A refused connection takes no place, so the count stands where it was.
        QCOMPARE(session.handler->active_connections(), HttpLimits::PER_ADDRESS);
        const RawResponse other = split_response(raw_exchange(session.port, get_request("/a.nsp"), 30000, "127.0.0.2"));
        QCOMPARE(other.status_line, QByteArray("HTTP/1.0 200 OK"));
        QVERIFY(other.body == content);

        // The first send ended in a line break, so one more forms the blank line that completes
        // the head. The oldest connection then gets its whole file despite the refusals in
        // between.
        held.front()->send("\r\n");
        QVERIFY(split_response(held.front()->read_all()).body == content);
        // One warning for the burst, not one per connection.
        QTRY_COMPARE(session.recorder->logs().filter("Too many connections").size(), 1);
        // Three connections were refused but one warning is expected. The pause gives a late
        // second one the time to appear.
        QTest::qWait(100);
        QCOMPARE(session.recorder->logs().filter("Too many connections").size(), 1);
        QCOMPARE(session.recorder->logs().filter("Too many connections").first(),
                 QStringLiteral("log warning Too many connections at once (from 127.0.0.1); turning further ones "
                                "away until some close"));
    }

#ifdef Q_OS_LINUX
    // Where the process may hold few descriptors, fewer connections are
    // served at once, four descriptors each, so the server never runs out of
    // them and one beyond still gets its 503. (Unix only: Windows has no such
    // limit.)
    void descriptorLimitBoundsTheConnections()
    {
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
        rlimit low = saved;
        // Just the soft limit is lowered, so the process may raise it again without privileges.
        // Lowering the hard limit could not be undone.
        low.rlim_cur = 200;
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
        // The limits are worked out in the constructor, so the old value is put back right after
        // it and before any check could end the slot.
        const ThreadingHTTPServer server("127.0.0.1", 0, [](HttpExchange&) {});
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &saved), 0);
        // 64 descriptors are set aside for the rest of the process, and 200 - 64 = 136 divided by
        // four gives 34 connections.
        QCOMPARE(server.limits().total, (200 - 64) / 4);
        QCOMPARE(server.limits().per_address, HttpLimits::PER_ADDRESS);
        const ThreadingHTTPServer roomy("127.0.0.1", 0, [](HttpExchange&) {});
        // The full total needs 64 + 4 * 256 = 1088 descriptors. With a common limit of 1024 the
        // result is (1024 - 64) / 4 = 240, so the expectation follows the machine.
        QCOMPARE(roomy.limits().total,
                 saved.rlim_cur >= 64 + 4 * 256 ? HttpLimits::TOTAL : int((saved.rlim_cur - 64) / 4));
    }
#endif

#ifdef Q_OS_UNIX
    // (Unix only: the download tools are the system's own programs; under
    // Windows the packaged program meets curl in test-windows.sh instead.)
    // Real download tools against the server, checked by checksum.
    void realClients()
    {
        TestFiles files;
        const QByteArray content = files.add("My Game.nsp", 12 * 1048576 + 321, 12);
        RunningHttpSession session(files.list);
        QVERIFY(session.port);
        const QString url = QStringLiteral("http://127.0.0.1:%1/My_Game.nsp").arg(session.port);
        const QByteArray expected = QCryptographicHash::hash(content, QCryptographicHash::Sha256);
        QTemporaryDir out;

        // An empty result means success. On failure the tool's own error text comes back, and the
        // comparison with an empty QByteArray prints it.
        const auto run = [](const QString& program, const QStringList& args) {
            QProcess process;
            process.start(program, args);
            if (!process.waitForFinished(60000) || process.exitCode() != 0)
                return QByteArray("failed: " + process.readAllStandardError());
            return QByteArray();
        };
        const auto checksum
            = [](const QString& path) { return QCryptographicHash::hash(read_file(path), QCryptographicHash::Sha256); };

        // curl, whole and in ranges put back together.
        QCOMPARE(run("curl", {"-sSf", "-o", out.filePath("curl.nsp"), url}), QByteArray());
        QCOMPARE(checksum(out.filePath("curl.nsp")), expected);
        QByteArray joined;
        const qint64 size = content.size();
        // The parts join without gap or overlap because both ends count: 0 to 999, then 1000 to
        // 5000000, then from 5000001 to the last byte.
        for (const auto& [from, to] :
             std::vector<std::pair<qint64, qint64>>{{0, 999}, {1000, 5000000}, {5000001, size - 1}}) {
            const QString part = out.filePath(QStringLiteral("part-%1").arg(from));
            QCOMPARE(run("curl", {"-sSf", "-r", QStringLiteral("%1-%2").arg(from).arg(to), "-o", part, url}),
                     QByteArray());
            // The order of the loop is the order in the file, so appending is enough to rebuild
            // it.
            joined += read_file(part);
        }
        QCOMPARE(QCryptographicHash::hash(joined, QCryptographicHash::Sha256), expected);
        QCOMPARE(run("curl", {"-sSf", "-r", "-1000", "-o", out.filePath("tail"), url}), QByteArray());
        QCOMPARE(read_file(out.filePath("tail")), content.right(1000));

        // aria2c over four connections, then wget.
        QCOMPARE(run("aria2c",
                     {"-q", "-x4", "-s4", "-k1M", "--allow-overwrite=true", "-d", out.path(), "-o", "aria.nsp", url}),
                 QByteArray());
        QCOMPARE(checksum(out.filePath("aria.nsp")), expected);
        QCOMPARE(run("wget", {"-q", "-O", out.filePath("wget.nsp"), url}), QByteArray());
        QCOMPARE(checksum(out.filePath("wget.nsp")), expected);

        QTRY_COMPARE(session.handler->active_requests(), 0);
        // The base name with its space is the key of the accounting, although the tools asked for
        // the underscore. Several complete downloads still add up to the size once.
        QCOMPARE(session.handler->update_progress("My Game.nsp", 0, 0).file_unique_bytes, size);
        QVERIFY(session.recorder->wait_for("complete My Game.nsp"));
    }
#endif

private:
    static int handler_requested(RunningHttpSession& session)
    {
        // The empty span under a name that was not registered leaves the count of requested files
        // alone, so this just reads it.
        return session.handler->update_progress("probe", 0, 0).requested_files;
    }
    static qint64 DBIRequestHandlerPiece()
    {
        // Must equal the piece size the handler sends with, or the check of the first progress
        // report compares against the wrong multiple.
        return 131072;
    }
};

QTEST_GUILESS_MAIN(TestHttpServer)
#include "tst_http_server.moc"
