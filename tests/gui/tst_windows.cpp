// The assembly of every window: Exit ends the program's event loop, as SIGTERM does, even while a board
// window stands open.
#include "TestSupport.h"
#include "app/MainControls.h"
#include "app/TDM.h"
#include "gui/BoardWindow.h"
#include "gui/TfrmMain.h"
#include "gui/Windows.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void exitEndsTheLoopWithABoardOpen();
};

void TestWindows::exitEndsTheLoopWithABoardOpen()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const StartOptions options = TestSupport::testOptions(dir.path());
    TestSupport::prepareProgramFolder(options.programDir);
    TDM dm(options);
    dm.startUp();
    MainControls controls(dm);
    Windows windows(dm, controls);
    windows.show();
    dm.boards().SetPanel(Panel::ResultList);
    const auto ranking = std::find_if(windows.boards().begin(), windows.boards().end(), [](const auto &board) {
        return board->objectName() == QLatin1String("TfrmRanking");
    });
    QVERIFY(ranking != windows.boards().end());
    QTRY_VERIFY((*ranking)->isVisible());

    QSignalSpy closed(qApp, &QGuiApplication::lastWindowClosed);
    auto *exit = windows.main().findChild<QToolButton *>(QStringLiteral("SpTBXItemQuit"));
    QVERIFY(exit);
    QTimer::singleShot(0, exit, &QToolButton::click);
    // Should Exit not end the loop, this ends it and the spy shows why.
    QTimer::singleShot(20000, qApp, &QCoreApplication::quit);
    QApplication::exec();
    QCOMPARE(closed.size(), 1);
    dm.shutDown();
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
