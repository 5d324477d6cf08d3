/*
 * Runs one data-driven test in which the recorder answers the transfer of one fault update with
 * chosen bytes, optionally closing after them or dripping one byte a second. Each row sets the
 * transfer timeout passed to start(), an optional page the fault itself should show, and the
 * expected report, or none. The test starts the rig, waits for the first good page OK0, installs
 * the answer, announces the fault, waits until two transfers have been served and checks that 20
 * queries are answered. It then waits for the fault's own page if the row names one, and for the
 * next good page OK1.
 */
#include "FaultRig.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

// A recorder whose answer to a transfer request is wrong, slow or huge: the program reports it,
// keeps answering queries, and fetches the next update as usual.
class TestTransferFaults : public QObject
{
    Q_OBJECT

private slots:
    void badAnswers_data();
    void badAnswers();
};

void TestTransferFaults::badAnswers_data()
{
    QTest::addColumn<QByteArray>("answer"); // written at once
    QTest::addColumn<bool>("close"); // then the recorder closes
    QTest::addColumn<bool>("trickle"); // then one byte a second until the program hangs up
    QTest::addColumn<int>("xferTimeoutMs");
    QTest::addColumn<QString>("shownFirst"); // the fault's own page, "" when it has none
    QTest::addColumn<QString>("reported");

    const QByteArray negative = FaultRig::updateFile(QStringLiteral("NEG"));
    const QByteArray rows = FaultRig::updateFile(QStringLiteral("ROWS"), 100000);
    const auto prefix = &FaultRig::lengthPrefix;

    // A length of -1 is followed by a whole update file that the row expects shown without any
    // report.
    QTest::newRow("negative length") << prefix(-1) + negative << true << false << 5000 << "NEG"
                                     << "";
    QTest::newRow("zero length") << prefix(0) << true << false << 5000 << ""
                                 << "is empty";
    QTest::newRow("truncated length") << QByteArray(2, '\0') << true << false << 5000 << ""
                                      << "without sending the file's length";
    // The recorder neither closes nor sends anything more; the program has to refuse the length
    // itself.
    QTest::newRow("2 GiB length") << prefix(0x7fffffff) << false << false << 5000 << ""
                                  << "more than the limit";
    QTest::newRow("recorder closes mid-file") << prefix(100) + QByteArray(20, 'x') << true << false << 5000 << ""
                                              << "after 20 of 100 bytes";
    // The silence limit (1.5 s) never trips at one byte a second; the bound on the whole transfer does.
    QTest::newRow("one byte a second") << prefix(1000) << false << true << 1500 << ""
                                       << "took more than 4500 ms";
    QTest::newRow("100,000 result rows") << prefix(qint32(rows.size())) + rows << true << false << 5000 << "ROWS"
                                         << "";
}

void TestTransferFaults::badAnswers()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, close);
    QFETCH(bool, trickle);
    QFETCH(int, xferTimeoutMs);
    QFETCH(QString, shownFirst);
    QFETCH(QString, reported);

    FaultRig rig;
    QVERIFY(rig.start({}, xferTimeoutMs));
    QVERIFY(rig.goodPageMs(QStringLiteral("OK0")) >= 0);

    rig.answerNextWith([=](QTcpSocket *socket) {
        socket->write(answer);
        if (close)
            socket->disconnectFromHost();
        if (trickle) {
            // The timer is a child of the socket and is deleted with it, so the dripping stops
            // once the socket is gone.
            auto *drip = new QTimer(socket);
            QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write("x"); });
            drip->start(1000);
        }
    });
    QElapsedTimer taken;
    taken.start();
    rig.announceFault();
    // Two transfers: OK0's and the fault update's.
    QVERIFY(QTest::qWaitFor([&] { return rig.transfersServed() == 2; }, 5000));
    const int answered = rig.queriesAnswered(20);
    if (!shownFirst.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(rig.markerShown(shownFirst), 30000);
    const qint64 faultMs = taken.elapsed();
    const qint64 pageMs = rig.goodPageMs(QStringLiteral("OK1"), 30000);
    qInfo("%s: queries answered during the fault %d/20; next good page %lld ms after the fault was announced "
          "(%lld ms after its own announcement); resident %lld KiB; reports: %s",
          QTest::currentDataTag(), answered, faultMs + pageMs, pageMs, FaultRig::residentKiB(),
          qPrintable(rig.errors.join(QStringLiteral(" / "))));

    QCOMPARE(answered, 20);
    QVERIFY(pageMs >= 0);
    // Rows without a report must leave no report at all.
    if (reported.isEmpty())
        QCOMPARE(rig.errors, QStringList());
    else
        QVERIFY2(rig.errors.size() == 1 && rig.errors.first().contains(reported), qPrintable(rig.errors.join('\n')));
}

QTEST_GUILESS_MAIN(TestTransferFaults)
#include "tst_transferfaults.moc"
