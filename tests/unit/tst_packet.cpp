/*
 * Compares the exact bytes of sign packets built by Packet, after toCp1252 turns their text into
 * Windows-1252 bytes. Every expected packet starts with the same header() and ends with EOT
 * (0x04), and a single command is wrapped after STX (0x02). String-file packets put each row after
 * G and its file letter, from A onwards, with ETX (0x03) between rows. The cp1252 rows test the
 * converter alone: direct mappings, base-letter fallbacks, and ? for characters it cannot map.
 */
#include "sign/Cp1252.h"
#include "sign/Packet.h"

#include <QTest>

class TestPacket : public QObject
{
    Q_OBJECT

private slots:
    void stringFiles_data();
    void stringFiles();
    void commands_data();
    void commands();
    void textFiles();
    void cp1252_data();
    void cp1252();
};

static QByteArray header()
{
    // The explicit length 9 keeps the leading NUL bytes, which a plain C-string constructor would
    // stop at.
    return QByteArray("\0\0\0\0\0\x01Z00", 9);
}

void TestPacket::stringFiles_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QByteArray>("bytes");

    // No rows means no STX either, just the header and EOT.
    QTest::newRow("no rows: header then EOT") << QStringList() << header() + '\x04';
    // ETX only separates rows, so a single row has none.
    QTest::newRow("one row: no ETX") << QStringList{QStringLiteral("A.KORVELANKA")}
                                     << header() + "\x02GAA.KORVELANKA\x04";
    QTest::newRow("two rows") << QStringList{QStringLiteral("A.KORVELANKA"), QStringLiteral("         USK")}
                              << header() + "\x02GAA.KORVELANKA\x03\x02GB         USK\x04";
    QTest::newRow("empty and space rows are sent as they are")
        << QStringList{QString(), QStringLiteral("  ")} << header() + "\x02GA\x03\x02GB  \x04";
    // Letters run past J, so eleven rows use files A to K, with ETX before every row but the
    // first.
    QTest::newRow("eleventh row goes to K") << QStringList(11, QStringLiteral("x")) << [] {
        QByteArray b = header();
        for (char l = 'A'; l <= 'K'; ++l)
            b += QByteArray(l == 'A' ? "" : "\x03") + "\x02G" + l + "x";
        return b + '\x04';
    }();
}

void TestPacket::stringFiles()
{
    QFETCH(QStringList, rows);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toCp1252(Packet::stringFiles(rows)), bytes);
}

void TestPacket::commands_data()
{
    QTest::addColumn<QString>("packet");
    QTest::addColumn<QByteArray>("command");

    QTest::newRow("select C") << Packet::selectTextFile(u'C') << QByteArray("E.SLC");
    QTest::newRow("time of day 09:05") << Packet::timeOfDay(QTime(9, 5, 59)) << QByteArray("E 0905");
    QTest::newRow("time of day 23:59") << Packet::timeOfDay(QTime(23, 59)) << QByteArray("E 2359");
    QTest::newRow("24-hour") << Packet::timeFormat24() << QByteArray("E'M");
    QTest::newRow("run day") << Packet::runDay() << QByteArray("E2AA1BA1CA1");
    QTest::newRow("run times") << Packet::deleteRunTimes() << QByteArray("E:0999999999999999999999999");
    QTest::newRow("run time table B") << Packet::runTimeTable(u'B') << QByteArray("E)BFD00");
    QTest::newRow("picture memory") << Packet::pictureMemory() << QByteArray("E8000000000L00400040080000");
    QTest::newRow("string file H") << Packet::stringFile(u'H', QStringLiteral("SPLASHLEDGER"))
                                   << QByteArray("GHSPLASHLEDGER");
    QTest::newRow("picture") << Packet::picture(QStringLiteral("FF\rEE\r")) << QByteArray("K00000000000400040FF\rEE\r");
    QTest::newRow("memory") << Packet::memoryConfiguration()
                            << QByteArray("E$AAU0200FF00BAU0200FF00CAU0021FE00ABL00200000BBL00200000CBL00200000"
                                          "DBL00200000EBL00200000FBL00200000GBL00200000HBL00200000IBL00200000"
                                          "JBL00200000");
}

void TestPacket::commands()
{
    QFETCH(QString, packet);
    QFETCH(QByteArray, command);
    // Each command is the whole payload between STX and EOT after the header.
    QCOMPARE(toCp1252(packet), header() + '\x02' + command + '\x04');
}

void TestPacket::textFiles()
{
    // Both text files hold ten CR-separated entries, A to J, each with this prefix and the given
    // digits. In textFileA each entry ends with 0x10 and its letter; textFileB does the same
    // except at I, which ends with 0x13 alone.
    const QByteArray prefix("\x1D"
                            "40\x1A"
                            "1\x1CZ");
    // clang-format off
    QByteArray a = header() + "\x02" "AA\x1B" "0b\x17";
    QByteArray b = header() + "\x02" "AB\x1B" "0b\x17";
    // clang-format on
    for (char label = 'A'; label <= 'J'; ++label) {
        // No separator comes before the first entry.
        const QByteArray sep = label == 'A' ? "" : "\r";
        a += sep + prefix + "878787" + '\x10' + label;
        b += sep + prefix + "878787" + (label == 'I' ? QByteArray("\x13") : QByteArray("\x10") + label);
    }
    QCOMPARE(toCp1252(Packet::textFileA(QStringLiteral("878787"))), a + '\x04');
    QCOMPARE(toCp1252(Packet::textFileB(QStringLiteral("878787"))), b + '\x04');
    // clang-format off
    QCOMPARE(toCp1252(Packet::textFileC()), header() + "\x02" "AC\x1B" "0b\x17\x1FP0000000000000\x04");
    // clang-format on
}

// Characters below 0x80 pass through, and the Windows-1252 extras such as € map into 0x80 to 0x9F.
// Other letters fall back to their base letter, stroke letters included, and the rest become ?,
// with a character outside the basic plane giving a single ?.
void TestPacket::cp1252_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ascii and controls") << QStringLiteral("A\x01\x1F~") << QByteArray("A\x01\x1F~");
    QTest::newRow("half point") << QStringLiteral("7½") << QByteArray("7\xBD");
    QTest::newRow("latin-1 letters") << QStringLiteral("éÖß") << QByteArray("\xE9\xD6\xDF");
    QTest::newRow("the 0x80 row") << QStringLiteral("€Œšž…") << QByteArray("\x80\x8C\x9A\x9E\x85");
    QTest::newRow("base letter best fit") << QStringLiteral("ĀčĘő") << QByteArray("AcEo");
    QTest::newRow("stroke letters") << QStringLiteral("ŁłĐı") << QByteArray("LlDi");
    QTest::newRow("no equivalent") << QStringLiteral("Ω中") << QByteArray("??");
    QTest::newRow("outside the basic plane is one ?") << QStringLiteral("a😀b") << QByteArray("a?b");
}

void TestPacket::cp1252()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toCp1252(text), bytes);
}

QTEST_GUILESS_MAIN(TestPacket)
#include "tst_packet.moc"
