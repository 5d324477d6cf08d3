#include "TestSupport.h"
#include "app/TDM.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Who may drive the sign: "--recorders" for one run, else the settings file's "Recorders", which the
// program never rewrites. An entry of the file that is no address is left out and reported.
class TestRecorderList : public QObject
{
    Q_OBJECT

private slots:
    void fromTheCommandLineOrTheSettings_data();
    void fromTheCommandLineOrTheSettings();
};

void TestRecorderList::fromTheCommandLineOrTheSettings_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<QString>("option"); // "--recorders" when not null
    QTest::addColumn<QString>("heard"); // "" for every sender
    QTest::addColumn<int>("reports");

    QTest::newRow("neither") << "" << QString() << "" << 0;
    QTest::newRow("settings") << "Recorders = 192.168.0.0/24, 10.1.2.3\n"
                              << QString() << "192.168.0.0/24, 10.1.2.3" << 0;
    QTest::newRow("command line over the settings") << "Recorders = 192.168.0.0/24\n"
                                                    << QString("127.0.0.1") << "127.0.0.1" << 0;
    QTest::newRow("an empty command line hears everyone") << "Recorders = 192.168.0.0/24\n" << QString("") << "" << 0;
    QTest::newRow("a bad entry in the settings") << "Recorders = pool-pc, 10.1.2.3\n" << QString() << "10.1.2.3" << 1;
}

void TestRecorderList::fromTheCommandLineOrTheSettings()
{
    QFETCH(QString, ini);
    QFETCH(QString, option);
    QFETCH(QString, heard);
    QFETCH(int, reports);

    QTemporaryDir dir;
    TestSupport::prepareProgramFolder(dir.filePath("program"));
    StartOptions options = TestSupport::testOptions(dir.path());
    if (!option.isNull())
        options.recorders = option;
    QDir().mkpath(options.dataDir);
    QFile file(options.dataDir + "/Lumenboard.ini");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(("[General]\nLanguage = 1\n" + ini).toUtf8());
    file.close();

    TDM dm(options);
    QSignalSpy reported(&dm.errors(), &ErrorReport::reported);
    dm.startUp();
    QCOMPARE(dm.listener().recorders().text(), heard);
    QCOMPARE(dm.listener().recorders().admitsAny(), heard.isEmpty());
    QCOMPARE(reported.size(), reports);
    if (reports > 0)
        QVERIFY(reported.first().first().toString().contains("\"pool-pc\""));
    dm.shutDown();

    // Written back as the operator wrote it (or not at all), whatever the command line said.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    QCOMPARE(written.contains("Recorders"), !ini.isEmpty());
    if (!ini.isEmpty())
        QVERIFY2(written.contains(ini.section(" = ", 1).trimmed()), qPrintable(written));
}

QTEST_GUILESS_MAIN(TestRecorderList)
#include "tst_recorderlist.moc"
