/*
 * Checks TransferReader on answers made of a big-endian 32-bit length and then that many bytes,
 * within a limit on size. A negative length means the content runs until the close. Each answer is
 * fed whole, byte by byte and in threes, and closed where the row says so. The status and content
 * that result are compared each time.
 */
#include "net/TransferReader.h"

#include <QTest>
#include <QtEndian>

namespace {

// The 4-byte big-endian length prefix: 5 gives the bytes 00 00 00 05.
QByteArray be32(qint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Gives the status as a word, so a failing comparison shows a readable name.
QString statusName(TransferReader::Status status)
{
    switch (status) {
    case TransferReader::Status::Reading:
        return QStringLiteral("reading");
    case TransferReader::Status::Complete:
        return QStringLiteral("complete");
    case TransferReader::Status::TooLong:
        return QStringLiteral("too long");
    }
    return {};
}

} // namespace

class TestTransferReader : public QObject
{
    Q_OBJECT

private slots:
    void answer_data();
    void answer();
    void nothingReceivedTellsARefusalFromAShortAnswer();
};

void TestTransferReader::answer_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QByteArray>("content");

    // The explicit length of 15 keeps the bytes after the NUL, as well as 0xff and CR LF, inside
    // the file.
    const QByteArray file("UPDATE|a|\0\xff|^\r\n", 15);
    QTest::newRow("length-prefixed") << be32(file.size()) + file << qint64(100) << false << "complete" << file;
    // A length of 4 followed by 6 bytes gives "abcd". The reader is complete and ignores "ef".
    QTest::newRow("bytes after the file are left alone")
        << be32(4) + "abcdef" << qint64(100) << false << "complete" << QByteArray("abcd");
    QTest::newRow("length 0") << be32(0) << qint64(100) << false << "complete" << QByteArray("");
    QTest::newRow("short file, still open")
        << be32(10) + "abc" << qint64(100) << false << "reading" << QByteArray("abc");
    // Closing before the announced 10 bytes have come leaves the status at reading, not complete.
    QTest::newRow("short file, closed") << be32(10) + "abc" << qint64(100) << true << "reading" << QByteArray("abc");
    QTest::newRow("length cut short") << QByteArray(3, '\0') << qint64(100) << true << "reading" << QByteArray("");
    // With a negative length, only the close completes the content, which is everything after the
    // prefix.
    QTest::newRow("negative length reads to the close") << be32(-1) + file << qint64(100) << true << "complete" << file;
    QTest::newRow("negative length, still open") << be32(-1) + file << qint64(100) << false << "reading" << file;
    QTest::newRow("most negative length")
        << be32(INT_MIN) + "x" << qint64(100) << true << "complete" << QByteArray("x");
    QTest::newRow("negative length at the limit")
        << be32(-1) + "abcd" << qint64(4) << true << "complete" << QByteArray("abcd");
    // The limit holds for a read to the close too. Five bytes against a limit of 4 gives too long,
    // yet the bytes received stay as content.
    QTest::newRow("negative length past the limit")
        << be32(-1) + "abcde" << qint64(4) << true << "too long" << QByteArray("abcde");
    QTest::newRow("announced length at the limit")
        << be32(4) + "abcd" << qint64(4) << false << "complete" << QByteArray("abcd");
    // An announced length over the limit is refused from the prefix alone, with no content kept.
    QTest::newRow("announced length over the limit")
        << be32(5) + "abcde" << qint64(4) << false << "too long" << QByteArray();
    // INT_MAX announced against a 4 MiB limit is too long before any content arrives.
    QTest::newRow("2 GiB announced") << be32(INT_MAX) << qint64(4 * 1024 * 1024) << false << "too long" << QByteArray();
}

// Whole, byte by byte, and in threes: a socket may deliver the answer in any pieces.
void TestTransferReader::answer()
{
    QFETCH(QByteArray, answer);
    QFETCH(qint64, maxBytes);
    QFETCH(bool, closed);
    QFETCH(QString, status);
    QFETCH(QByteArray, content);

    for (const qsizetype piece : {answer.size(), qsizetype(1), qsizetype(3)}) {
        TransferReader reader(maxBytes);
        // qMin shortens the last piece when the answer is not a multiple of the piece size.
        for (qsizetype at = 0; at < answer.size(); at += qMax<qsizetype>(piece, 1))
            reader.feed(QByteArrayView(answer).sliced(at, qMin(piece, answer.size() - at)));
        if (closed)
            reader.close();
        QCOMPARE(statusName(reader.status()), status);
        QCOMPARE(reader.content(), content);
    }
}

void TestTransferReader::nothingReceivedTellsARefusalFromAShortAnswer()
{
    TransferReader reader(100);
    // An empty feed counts as nothing received. One byte counts as received even though the 4-byte
    // length is not yet read.
    reader.feed({});
    QVERIFY(reader.nothingReceived());
    reader.feed(QByteArray(1, '\0'));
    QVERIFY(!reader.nothingReceived());
    QVERIFY(!reader.lengthRead());
}

QTEST_GUILESS_MAIN(TestTransferReader)
#include "tst_transferreader.moc"
