// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/usb_session_recorder.h"
#include "transfer/usb/dbi_protocol.h"

#include <QTemporaryDir>
#include <QTest>

using namespace dbi_protocol;

namespace {

// Checks a USB file-transfer protocol at two levels. The first half calls the pure functions that
// build and decode headers, range requests and the file list, and compares them with bytes written
// out by hand. The second half starts a UsbTestSession around a FileList, lets its fake console
// send commands, and compares what the host writes back, down to the size of single writes. Both
// halves rest on the same layout: a 16-byte header of magic, type, id and size, with little-endian
// numbers, followed by a body or payload where there is one.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data. A QFETCH must repeat
// the column's name and exact type, which is why the rows use 0u and quint64(...) instead of plain
// int literals.
class TestDbiProtocol final : public QObject
{
    Q_OBJECT

private slots:
    // Later tests build expected headers from these same names, so a changed value would move both
    // sides of their comparisons. The literals here pin the values themselves.
    void constants()
    {
        QCOMPARE(CMD_ID_EXIT, 0u);
        QCOMPARE(CMD_ID_LIST_OLD, 1u);
        QCOMPARE(CMD_ID_FILE_RANGE, 2u);
        QCOMPARE(CMD_ID_LIST, 3u);
        QCOMPARE(CMD_TYPE_REQUEST, 0u);
        QCOMPARE(CMD_TYPE_RESPONSE, 1u);
        QCOMPARE(CMD_TYPE_ACK, 2u);
        QCOMPARE(BUFFER_SEGMENT_DATA_SIZE, std::size_t(1048576));
        QCOMPARE(METADATA_THRESHOLD, 102400u);
    }

    void buildHeader_data()
    {
        QTest::addColumn<quint32>("type");
        QTest::addColumn<quint32>("id");
        QTest::addColumn<quint32>("size");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("EXIT answer") << CMD_TYPE_RESPONSE << CMD_ID_EXIT << 0u
                                     << hex("44 42 49 30 01 00 00 00 00 00 00 00 00 00 00 00");
        QTest::newRow("FILE_RANGE ack of 34")
            << CMD_TYPE_ACK << CMD_ID_FILE_RANGE << 34u << hex("44 42 49 30 02 00 00 00 02 00 00 00 22 00 00 00");
        QTest::newRow("LIST answer of 12")
            << CMD_TYPE_RESPONSE << CMD_ID_LIST << 12u << hex("44 42 49 30 01 00 00 00 03 00 00 00 0c 00 00 00");
        QTest::newRow("RESPONSE for 1 MiB") << CMD_TYPE_RESPONSE << CMD_ID_FILE_RANGE << 0x100000u
                                            << hex("44 42 49 30 01 00 00 00 02 00 00 00 00 00 10 00");
        // Four different bytes show the byte order: 0xA1B2C3D4 must go out as d4 c3 b2 a1. The top
        // bit is set too, so the size has to stay unsigned over all 32 bits.
        QTest::newRow("all bits of the size") << CMD_TYPE_ACK << CMD_ID_FILE_RANGE << 0xA1B2C3D4u
                                              << hex("44 42 49 30 02 00 00 00 02 00 00 00 d4 c3 b2 a1");
    }

    void buildHeader()
    {
        QFETCH(quint32, type);
        QFETCH(quint32, id);
        QFETCH(quint32, size);
        QFETCH(QByteArray, bytes);
        // Hex text on both sides makes a mismatch readable in the test output. The raw comparison
        // further down holds build_header to the same 16 bytes.
        QCOMPARE(header_bytes(type, id, size).toHex(' '), bytes.toHex(' '));
        const Header header = build_header(type, id, size);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(header.data()), 16), bytes);
    }

    void decodeHeader_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<quint32>("id");
        QTest::addColumn<quint32>("size");
        const int command = int(HeaderStatus::command);
        const int drop = int(HeaderStatus::not_dbi0);
        const int truncated = int(HeaderStatus::truncated);
        QTest::newRow("FILE_RANGE of 34")
            << hex("44 42 49 30 00 00 00 00 02 00 00 00 22 00 00 00") << command << 2u << 34u;
        // A type outside the three known ones still decodes as a command; the decoder leaves the
        // type unjudged.
        QTest::newRow("type 5 id 3") << hex("44 42 49 30 05 00 00 00 03 00 00 00 00 00 00 00") << command << 3u << 0u;
        QTest::newRow("DBI1") << hex("44 42 49 31 00 00 00 00 03 00 00 00 00 00 00 00") << drop << 0u << 0u;
        // Too short to hold the four magic bytes, so it counts as not_dbi0 and not as truncated,
        // even though the three bytes present do match.
        QTest::newRow("three bytes of magic") << QByteArray("DBI") << drop << 0u << 0u;
        QTest::newRow("nothing") << QByteArray() << drop << 0u << 0u;
        // The magic matches but 10 of the 16 header bytes are there, which makes it truncated. The
        // magic is thus judged before the length.
        QTest::newRow("DBI0 and 6 more") << hex("44 42 49 30 00 00 00 00 03 00") << truncated << 0u << 0u;
        QTest::newRow("just DBI0") << QByteArray("DBI0") << truncated << 0u << 0u;
    }

    void decodeHeader()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QFETCH(quint32, id);
        QFETCH(quint32, size);
        const HeaderDecode decoded = decode_header(bytes);
        QCOMPARE(int(decoded.status), status);
        // Id and size mean something for a command alone; the zeros in the other rows just fill
        // the columns and are not compared.
        if (decoded.status == HeaderStatus::command) {
            QCOMPARE(decoded.header.command_id, id);
            QCOMPARE(decoded.header.data_size, size);
        }
        // An error text comes with truncated and with no other status: a header with foreign magic
        // is reported by its status alone.
        QCOMPARE(decoded.error.isEmpty(), decoded.status != HeaderStatus::truncated);
    }

    void decodeFileRangeBody_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint32>("rangeSize");
        QTest::addColumn<quint64>("rangeOffset");
        QTest::addColumn<QString>("name");

        // Body layout: 4 bytes of range size (00 00 10 00 is 0x100000), 8 bytes of offset (00 10
        // and six zeros is 0x1000), 4 bytes that are ignored, here ff, then the name from byte 16
        // to the end.
        QTest::newRow("plain") << hex("00 00 10 00 00 10 00 00 00 00 00 00 ff ff ff ff") + "a.nsp" << true << 0x100000u
                               << quint64(0x1000) << "a.nsp";
        // The offset needs more than 32 bits, so a decoder reading just its lower half would
        // return 0x456789AB. The body comes from the builder, which makes this a round trip of
        // both functions.
        QTest::newRow("offset above 4 GiB") << build_file_range_body(5, quint64(0x123456789AB), QStringLiteral("b.xci"))
                                            << true << 5u << quint64(0x123456789AB) << "b.xci";
        QTest::newRow("non-ASCII name") << build_file_range_body(7, 1, QStringLiteral("Pokémon Ü.nsp")) << true << 7u
                                        << quint64(1) << QStringLiteral("Pokémon Ü.nsp");
        // Size and offset take 4 + 8 = 12 bytes, the shortest body accepted. The ignored field may
        // be absent, and the name is then empty.
        QTest::newRow("12 bytes, empty name")
            << hex("01 00 00 00 02 00 00 00 00 00 00 00") << true << 1u << quint64(2) << QString();
        // The four 09 bytes belong to the ignored field and must not turn up as a name.
        QTest::newRow("16 bytes, empty name")
            << hex("01 00 00 00 02 00 00 00 00 00 00 00 09 09 09 09") << true << 1u << quint64(2) << QString();
        // One byte short of a complete offset, so the whole body is refused.
        QTest::newRow("11 bytes") << hex("01 00 00 00 02 00 00 00 00 00 00") << false << 0u << quint64(0) << QString();
        QTest::newRow("empty") << QByteArray() << false << 0u << quint64(0) << QString();
        QTest::newRow("invalid UTF-8") << hex("01 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 61 ff 62") << false << 0u
                                       << quint64(0) << QString();
    }

    void decodeFileRangeBody()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(quint32, rangeSize);
        QFETCH(quint64, rangeOffset);
        QFETCH(QString, name);
        const Result<FileRangeRequest> decoded = decode_file_range_body(body);
        QCOMPARE(bool(decoded), ok);
        // Error text and success exclude each other: it is empty exactly when a value is present.
        // The fields are read after the early return because a failed result has no request to
        // look at.
        QCOMPARE(decoded.error().isEmpty(), ok);
        if (!ok)
            return;
        QCOMPARE(decoded->range_size, rangeSize);
        QCOMPARE(decoded->range_offset, rangeOffset);
        QCOMPARE(decoded->file_name, name);
    }

    // A requested name is matched exactly, so it is decoded exactly: every
    // byte of the body, a leading byte-order mark included, is part of it.
    void fileNameKeptByteForByte_data()
    {
        QTest::addColumn<QByteArray>("nameBytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("name");
        // QString::fromUtf8 drops a leading byte-order mark, which would turn this name into plain
        // x.nsp and match a different file.
        QTest::newRow("leading byte-order mark") << hex("ef bb bf") + "x.nsp" << true << QStringLiteral("\uFEFFx.nsp");
        QTest::newRow("two byte-order marks")
            << hex("ef bb bf ef bb bf") + "x.nsp" << true << QStringLiteral("\uFEFF\uFEFFx.nsp");
        QTest::newRow("only a byte-order mark") << hex("ef bb bf") << true << QStringLiteral("\uFEFF");
        QTest::newRow("byte-order mark inside")
            << "x" + hex("ef bb bf") + ".nsp" << true << QStringLiteral("x\uFEFF.nsp");
        // The explicit length 6 keeps the NUL in the array; without it the literal would end after
        // x.nsp. The NUL must survive as the sixth character of the name.
        QTest::newRow("NUL after the name") << QByteArray("x.nsp\0", 6) << true << QString::fromUtf8("x.nsp\0", 6);
        // c0 af packs the slash, 0x2F, into two bytes where one suffices. UTF-8 forbids such
        // forms, so the name is refused, not read as one with a slash.
        QTest::newRow("overlong slash") << "x" + hex("c0 af") + "x.nsp" << false << QString();
        QTest::newRow("encoded surrogate") << hex("ed a0 80") + "x.nsp" << false << QString();
        QTest::newRow("cut multi-byte letter") << "x.nsp" + hex("c3") << false << QString();
    }

    void fileNameKeptByteForByte()
    {
        QFETCH(QByteArray, nameBytes);
        QFETCH(bool, ok);
        QFETCH(QString, name);
        // Sixteen fixed bytes come first (size 0x100000, offset 0, four ignored), so nameBytes
        // starts exactly where the name does.
        const QByteArray body = hex("00 00 10 00 00 00 00 00 00 00 00 00 00 00 00 00") + nameBytes;
        const Result<FileRangeRequest> decoded = decode_file_range_body(body);
        QCOMPARE(bool(decoded), ok);
        if (!ok) {
            QCOMPARE(decoded.error(), QStringLiteral("file name in FILE_RANGE body is not valid UTF-8"));
            return;
        }
        QCOMPARE(decoded->file_name, name);
        // Encoding the name again must give the received bytes, which a decoder that replaced or
        // dropped characters would fail.
        QCOMPARE(decoded->file_name.toUtf8(), nameBytes);
    }

    void listPayload_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("two names in order") << QStringList{"a.nsp", "b.nsp"} << QByteArray("a.nsp\nb.nsp\n");
        QTest::newRow("order kept, not sorted") << QStringList{"z.xci", "a.nsz"} << QByteArray("z.xci\na.nsz\n");
        // é and Ü take two bytes each in UTF-8. The payload spells them as escapes, so the
        // expectation does not depend on the encoding of this source.
        QTest::newRow("non-ASCII counts UTF-8 bytes")
            << QStringList{QStringLiteral("Pokémon Ü.nsp")} << QByteArray("Pok\xc3\xa9mon \xc3\x9c.nsp\n");
        // Even without files the payload is not empty: it still holds one line feed.
        QTest::newRow("empty list is one line feed") << QStringList{} << QByteArray("\n");
    }

    void listPayload()
    {
        QFETCH(QStringList, names);
        QFETCH(QByteArray, payload);
        FileList files;
        for (const QString& name : names)
            files.insert(name, QStringLiteral("/somewhere/") + name);
        QCOMPARE(build_list_payload(files), payload);
    }

    // The worker's side of the exchanges, byte for byte, against a fake console.
    void listExchangeOnTheWire_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArray>("payload");
        // The size in the header is 0c: two names of 5 bytes, each with a line feed, make 12.
        QTest::newRow("a.nsp and b.nsp") << QStringList{"a.nsp", "b.nsp"}
                                         << hex("44 42 49 30 01 00 00 00 03 00 00 00 0c 00 00 00")
                                         << QByteArray("a.nsp\nb.nsp\n");
        // Twelve characters with the line feed, four of them two bytes long, give 16 bytes, hence
        // 10 in hex. Counting characters would announce 0c and cut the list short.
        QTest::newRow("non-ASCII") << QStringList{QStringLiteral("Ünïcödé.nsp")}
                                   << hex("44 42 49 30 01 00 00 00 03 00 00 00 10 00 00 00")
                                   << QStringLiteral("Ünïcödé.nsp\n").toUtf8();
    }

    void listExchangeOnTheWire()
    {
        QFETCH(QStringList, names);
        QFETCH(QByteArray, header);
        QFETCH(QByteArray, payload);
        FileList files;
        for (const QString& name : names)
            files.insert(name, QStringLiteral("/somewhere/") + name);
        UsbTestSession session(files);

        const FakeConsole::ListReply reply = session.console.list();
        QCOMPARE(reply.header.toHex(' '), header.toHex(' '));
        QCOMPARE(reply.payload, payload);
        QCOMPARE(session.console.exit().toHex(' '), QByteArray("44 42 49 30 01 00 00 00 00 00 00 00 00 00 00 00"));
        QVERIFY(session.finish());
        // Comparing the whole output also catches an extra or misplaced write that the separate
        // replies would not show.
        QCOMPARE(session.console.host_bytes(),
                 header + payload + hex("44 42 49 30 01 00 00 00 00 00 00 00 00 00 00 00"));
    }

    void rangeGoesOutInSegments()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray content = pattern_bytes(2'600'000, 3);
        const QString path = dir.filePath(QStringLiteral("big.nsp"));
        QVERIFY(write_file(path, content));
        UsbTestSession session(FileList{{"big.nsp", path}});

        // The console takes offset before size, while build_file_range_body takes size before
        // offset. The range ends at 2,550,000 of 2,600,000 bytes, so data read from the file's
        // start or on to its end would not match.
        const FakeConsole::RangeReply reply = session.console.file_range(QStringLiteral("big.nsp"), 50'000, 2'500'000);
        const QByteArray body = build_file_range_body(2'500'000, 50'000, QStringLiteral("big.nsp"));
        QCOMPARE(reply.ack, header_bytes(CMD_TYPE_ACK, CMD_ID_FILE_RANGE, quint32(body.size())));
        QCOMPARE(reply.response, header_bytes(CMD_TYPE_RESPONSE, CMD_ID_FILE_RANGE, 2'500'000));
        QVERIFY(reply.data == content.mid(50'000, 2'500'000));
        session.console.exit();
        QVERIFY(session.finish());

        // ACK, RESPONSE, three segments, EXIT answer: one host write each.
        const std::vector<std::size_t> expected{16, 16, 1'048'576, 1'048'576, 402'848, 16};
        // Two full segments of 1,048,576 bytes cover 2,097,152 of the 2,500,000 requested, which
        // leaves 402,848 for the last one.
        QCOMPARE(session.console.host_write_sizes(), expected);
    }

    // Headers the worker must not answer; the LIST that follows proves it
    // read on.
    void unansweredHeaders_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("LIST_OLD (id 1)") << header_bytes(CMD_TYPE_REQUEST, CMD_ID_LIST_OLD, 0);
        QTest::newRow("id 7") << header_bytes(CMD_TYPE_REQUEST, 7, 0);
        QTest::newRow("DBI1 magic") << hex("44 42 49 31 00 00 00 00 03 00 00 00 00 00 00 00");
        QTest::newRow("two bytes") << QByteArray("DB");
        // The length is given because the text begins with a NUL. It also cuts the text to 16
        // bytes, so this row has the full size of a header and fails on its content.
        QTest::newRow("garbage") << QByteArray("\x00\xff\x10 garbage bytes", 16);
    }

    void unansweredHeaders()
    {
        QFETCH(QByteArray, header);
        UsbTestSession session(FileList{{"a.nsp", "/x/a.nsp"}});
        session.console.send(header);
        // Sending alone does not show that the worker has dealt with the header, so the check for
        // pending output has to come after this wait.
        QVERIFY(session.console.wait_for_host_read());
        QCOMPARE(session.console.pending_out(), qsizetype(0));
        const FakeConsole::ListReply reply = session.console.list();
        QCOMPARE(reply.header, header_bytes(CMD_TYPE_RESPONSE, CMD_ID_LIST, 6));
        QCOMPARE(reply.payload, QByteArray("a.nsp\n"));
        // Nothing was written for the dropped header.
        QCOMPARE(session.console.host_bytes(), reply.header + reply.payload);
        // The log line is awaited before it is counted, since having the reply does not prove it
        // was recorded. A count of one shows that the dropped header, DBI1 with the LIST id
        // included, started no list of its own.
        QVERIFY(session.recorder->wait_for(QStringLiteral("log info Sending list of 1 files...")));
        QCOMPARE(session.recorder->count(QStringLiteral("log info Sending list of 1 files...")), 1);
    }

    void typeIsNotExamined()
    {
        UsbTestSession session(FileList{{"a.nsp", "/x/a.nsp"}, {"b.nsp", "/x/b.nsp"}});
        // Type 5 is none of the known types, yet LIST is answered as usual: the id alone decides.
        session.console.send_command(CMD_ID_LIST, 0, 5);
        QCOMPARE(session.console.receive_exactly(16), hex("44 42 49 30 01 00 00 00 03 00 00 00 0c 00 00 00"));
        // These 16 bytes stand where the console answers the list header. They carry no magic and
        // the names still follow, so their content is not examined either.
        session.console.send(QByteArray(16, 'x'));
        QCOMPARE(session.console.receive_exactly(12), QByteArray("a.nsp\nb.nsp\n"));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestDbiProtocol)
#include "tst_dbi_protocol.moc"
