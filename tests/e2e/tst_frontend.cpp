// The program chooses its front end at run time: windows where a display can be
// opened, the console otherwise, after one line saying why. Never a crash for
// want of a display, and either way SIGTERM runs the same orderly shut-down.
#include "TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

class TestFrontEnd : public QObject
{
    Q_OBJECT

private slots:
    void choosesByDisplay_data();
    void choosesByDisplay();
};

void TestFrontEnd::choosesByDisplay_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("why"); // what the line on standard error says; empty: windows, no line

    QTest::newRow("no display at all") << ""
                                       << ""
                                       << "neither DISPLAY nor WAYLAND_DISPLAY";
    QTest::newRow("display that cannot be reached") << ":97"
                                                    << ""
                                                    << "\":97\" cannot be opened";
    QTest::newRow("platform named") << ""
                                    << "offscreen"
                                    << "";
}

void TestFrontEnd::choosesByDisplay()
{
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(QString, why);

    QTemporaryDir dir;
    QFile ini(dir.filePath(QStringLiteral("Lumenboard.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[General]\nLanguage=1\n");
    ini.close();
    QUdpSocket sink; // where scans and replies would go
    QVERIFY(sink.bind(QHostAddress::LocalHost, 0));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);

    QProcess program;
    program.setProcessEnvironment(environment);
    const QString port = QString::number(sink.localPort());
    QVERIFY(TestSupport::startListeningTool(program, TestSupport::buildPath(QStringLiteral("lumenboard")),
                                            {QStringLiteral("--data-dir"), dir.path(), QStringLiteral("--udp-port"),
                                             QStringLiteral("0"), QStringLiteral("--scan-port"), port,
                                             QStringLiteral("--reply-port"), port})
            != 0);
    program.terminate(); // SIGTERM
    QVERIFY(program.waitForFinished(10000));
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == 0, qPrintable(errors));

    const QStringList saying = errors.split(QLatin1Char('\n')).filter(QStringLiteral("running without windows"));
    if (why.isEmpty()) {
        QVERIFY2(saying.isEmpty(), qPrintable(errors));
    } else {
        QCOMPARE(saying.size(), 1);
        QVERIFY2(saying.first().contains(why), qPrintable(errors));
    }
    // The orderly shut-down wrote the settings back, every key (and, with windows, where they were left).
    QVERIFY(ini.open(QIODevice::ReadOnly));
    qsizetype keys = 0;
    for (const QByteArray &line : ini.readAll().split('\n'))
        keys += line.contains(" = ") && !line.startsWith("Main") && !line.startsWith("Board");
    QCOMPARE(keys, 17);
}

QTEST_GUILESS_MAIN(TestFrontEnd)
#include "tst_frontend.moc"
