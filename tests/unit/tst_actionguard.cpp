#include "TestSupport.h"
#include "app/ActionGuard.h"
#include "app/MainControls.h"
#include "app/TDM.h"
#include "base/ErrorReport.h"
#include "base/LumenError.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestActionGuard : public QObject
{
    Q_OBJECT

private slots:
    void errorIsReportedAndReturned_data();
    void errorIsReportedAndReturned();
    void failingOperatorActionLeavesTheProgramRunning();
};

void TestActionGuard::errorIsReportedAndReturned_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("error");

    QTest::newRow("completes") << 0 << QString();
    QTest::newRow("LumenError") << 1 << QStringLiteral("Cannot read the logo file");
    QTest::newRow("other standard exception") << 2 << QStringLiteral("vector::at");
}

void TestActionGuard::errorIsReportedAndReturned()
{
    QFETCH(int, kind);
    QFETCH(QString, error);

    ErrorReport errors;
    QSignalSpy reported(&errors, &ErrorReport::reported);
    const ActionGuard guard(errors);
    bool ran = false;
    const QString result = guard.run([&] {
        ran = true;
        if (kind == 1)
            throw LumenError(error);
        if (kind == 2)
            throw std::out_of_range("vector::at");
    });

    QVERIFY(ran);
    QCOMPARE(result, error);
    QCOMPARE(reported.size(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
        QCOMPARE(reported.at(0).at(0).toString(), error);
}

// A real action that throws: initialising with a logo that cannot be read. The error reaches the
// report, nothing is queued, and the next action works.
void TestActionGuard::failingOperatorActionLeavesTheProgramRunning()
{
    QTemporaryDir dir;
    StartOptions options;
    options.dataDir = dir.filePath(QStringLiteral("data"));
    options.programDir = dir.filePath(QStringLiteral("program"));
    options.udpPort = 0; // the system's choice: a running recorder or another test may hold the default
    TestSupport::prepareProgramFolder(options.programDir);
    TDM dm(options);
    dm.startUp();
    MainControls controls(dm);
    QSignalSpy reported(&dm.errors(), &ErrorReport::reported);
    dm.state().setLogoUsed(true);
    QVERIFY(QDir().mkpath(dm.state().dataFolder() + QStringLiteral("Logo.img"))); // a folder: unreadable

    const QString error = controls.initialiseSign();
    QVERIFY(error.contains(QStringLiteral("Logo.img")));
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.at(0).at(0).toString(), error);
    QVERIFY(dm.outputQueue().isEmpty());

    QCOMPARE(controls.sendTestPage(TestPage::Dive), QString());
    QCOMPARE(dm.outputQueue().size(), 2); // the selection of text file A, then the page
    dm.shutDown();
}

QTEST_GUILESS_MAIN(TestActionGuard)
#include "tst_actionguard.moc"
