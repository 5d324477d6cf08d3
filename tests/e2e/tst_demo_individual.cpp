// The whole road of one dive, with the built programs as the demo runs them: recsim announces a dive,
// Lumenboard fetches and loads the update file and writes the page, signsim shows it.
#include "TcpForwarder.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

namespace {

// One pre-dive announcement: round 2, third of twelve, 3 m board, dive 5154 B at 3.4, 74.80 so far.
// The accents go at loading; the surname is cut to 10 so the name fills the 12 characters.
const QByteArray Scenario = R"({"host": "pool-a", "letter": "a", "flag": "0", "steps": [{"board": {
    "SBMode": "1", "Station": "-1", "NewEvent": "False", "Synch": "False", "TeamEvent": "0",
    "ERound": "2", "EStart": "3", "NoOfDivers": "12", "Board": "3",
    "DiverA": "Élise LEFÈVRE-DUPLESSIS", "FirstNameA": "Élise", "SurnameA": "Lefèvre-Duplessis", "TeamCodeA": "MTP",
    "DiveNo": "5154", "Position": "B", "Tariff": "3.4", "J1": " ", "CumPoints": "74.80"}}]})";

// The pre-dive layout for those values on a 12-character display, font "5".
const QStringList ExpectedRows{
    QStringLiteral("3M      TR 2"), // board height and round, spread
    QStringLiteral("E.LEFEVRE-DU"), // initial, point, surname cut to 10, upper case
    QStringLiteral("         MTP"), // team code, right-aligned
    QStringLiteral("            "),
    QStringLiteral("     PL 3/12"), // start position of the number of divers
    QStringLiteral("            "),
    QStringLiteral("5154 B   3.4"), // dive and position, tariff as %4.1f
    QStringLiteral("            "), QStringLiteral("       TOTAL"),
    QStringLiteral("       74.80"), // running total as %7.2f, right-aligned
};

QProcessEnvironment cEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")); // "." as decimal separator
    return environment;
}

} // namespace

class TestDemoIndividual : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void announcedDiveReachesTheSign();

private:
    QStringList shownRows() const;
    QString diagnostics();

    QTemporaryDir m_dir;
    QProcess m_sign;
    QProcess m_lumenboard;
    QProcess m_recsim;
    quint16 m_signPort = 0;
};

void TestDemoIndividual::init()
{
    QVERIFY(m_dir.isValid());
    for (QProcess *process : {&m_sign, &m_lumenboard, &m_recsim})
        process->setProcessEnvironment(cEnvironment());
    m_signPort
        = TestSupport::startListeningTool(m_sign, TestSupport::buildPath(QStringLiteral("signsim")),
                                          {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--state"),
                                           m_dir.filePath(QStringLiteral("sign.json")), QStringLiteral("--quiet")});
    QVERIFY(m_signPort != 0);
}

void TestDemoIndividual::cleanup()
{
    for (QProcess *process : {&m_recsim, &m_lumenboard, &m_sign}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(10000))
                process->kill();
        }
    }
}

QStringList TestDemoIndividual::shownRows() const
{
    QFile file(m_dir.filePath(QStringLiteral("sign.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(file.readAll()).object().value("shownRows").toArray())
        rows.append(row.toString());
    return rows;
}

QString TestDemoIndividual::diagnostics()
{
    return QStringLiteral("sign shows %1\nlumenboard: %2\nrecsim: %3")
        .arg(shownRows().join(QLatin1Char('|')), QString::fromUtf8(m_lumenboard.readAllStandardError()),
             QString::fromUtf8(m_recsim.readAllStandardError()));
}

void TestDemoIndividual::announcedDiveReachesTheSign()
{
    const QString data = m_dir.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data));
    QFile ini(data + QStringLiteral("/Lumenboard.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[General]\nWifi IP=127.0.0.1\nWifi Port=%1\nWired IP=127.0.0.1\nWired Port=%1\n"
                             "LANType=0\nDisplayCharacters=12\nDisplayFont=5\nHalf=+\n")
                  .arg(m_signPort)
                  .toUtf8());
    ini.close();
    QFile scenario(m_dir.filePath(QStringLiteral("dive.json")));
    QVERIFY(scenario.open(QIODevice::WriteOnly));
    scenario.write(Scenario);
    scenario.close();

    // Each side must be told the other's port: Lumenboard fetches through a port held here, which
    // passes on to the one recsim binds.
    TcpForwarder xfer;
    QVERIFY(xfer.port() != 0);
    QUdpSocket sink; // where scans and replies would go
    QVERIFY(sink.bind(QHostAddress::LocalHost, 0));
    const quint16 udpPort = TestSupport::startListeningTool(
        m_lumenboard, TestSupport::buildPath(QStringLiteral("lumenboard")),
        {QStringLiteral("--headless"), QStringLiteral("--use-display"), QStringLiteral("--data-dir"), data,
         QStringLiteral("--udp-port"), QStringLiteral("0"), QStringLiteral("--xfer-port"), QString::number(xfer.port()),
         QStringLiteral("--scan-port"), QString::number(sink.localPort()), QStringLiteral("--reply-port"),
         QString::number(sink.localPort())});
    QVERIFY2(udpPort != 0, qPrintable(diagnostics()));

    const quint16 xferPort = TestSupport::startListeningTool(
        m_recsim, TestSupport::buildPath(QStringLiteral("recsim")),
        {QStringLiteral("--scenario"), scenario.fileName(), QStringLiteral("--udp-port"), QString::number(udpPort),
         QStringLiteral("--xfer-port"), QStringLiteral("0"), QStringLiteral("--scan-port"), QStringLiteral("0"),
         QStringLiteral("--speed"), QStringLiteral("0.01"), QStringLiteral("--fetch-wait"), QStringLiteral("15"),
         QStringLiteral("--quiet")});
    QVERIFY2(xferPort != 0, qPrintable(diagnostics()));
    xfer.setTarget(xferPort);

    // recsim ends once its update file has been fetched.
    QVERIFY2(m_recsim.waitForFinished(20000), qPrintable(diagnostics()));
    QCOMPARE(m_recsim.exitCode(), 0);
    QVERIFY2(QTest::qWaitFor([this] { return shownRows() == ExpectedRows; }, 15000), qPrintable(diagnostics()));

    m_lumenboard.terminate();
    QVERIFY(m_lumenboard.waitForFinished(10000));
    QCOMPARE(m_lumenboard.exitStatus(), QProcess::NormalExit);
    QVERIFY2(m_lumenboard.exitCode() == 0, qPrintable(diagnostics()));
}

QTEST_GUILESS_MAIN(TestDemoIndividual)
#include "tst_demo_individual.moc"
