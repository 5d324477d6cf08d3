// Nothing destructive by accident: Space or Enter at start changes nothing; Exit and closing the main window ask
// while pages still wait for the sign or an update is loaded, Initialise asks while a page is on the sign; one
// question at a time, and the core goes on sending meanwhile. Every control answers the keyboard, and the
// Boards menu opens any board window, one closed by mistake too.
#include "QueueItems.h"
#include "TestSupport.h"
#include "WindowRig.h"
#include "app/MainControls.h"
#include "app/TDM.h"
#include "gui/BoardWindow.h"
#include "gui/BoardsMenu.h"
#include "gui/Confirmation.h"
#include "gui/TfrmMain.h"
#include "gui/Windows.h"
#include "pages/Board.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

class TestOperatorSafety : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keysAtStartChangeNothing();
    void exitAsksWhileWorkWaits_data();
    void exitAsksWhileWorkWaits();
    void questionsNeverStack();
    void initialiseAsksWhileAPageIsOnTheSign();
    void keyboardReachesEveryControl();
    void boardsMenuOpensAnyBoard();

private:
    // Looks up a control by object name among the main window's descendants only, so a control in
    // a board window or in a question box is not found; the callers use the result without a null
    // check, so each name must match exactly.
    template <typename T> T *find(const QString &name) const { return m_windows->main().findChild<T *>(name); }
    // Lists every top-level message box that is visible right now; a box that has been answered
    // but not yet deleted is hidden and so no longer counts.
    QList<QMessageBox *> openQuestions() const;
    // Switches the sign on and sets the slowest send interval.
    void useTheSign();

    // Declared before m_windows, and cleanup() also resets m_windows first, because the Windows
    // object is built from objects the rig holds.
    std::unique_ptr<WindowRig> m_rig;
    std::unique_ptr<Windows> m_windows;
};

void TestOperatorSafety::initTestCase()
{
    // Closing the main window ends the program in the assembly; here the test goes on.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestOperatorSafety::init()
{
    m_rig = std::make_unique<WindowRig>();
    // A rig that cannot get ready ends this test function here, before any window is built.
    QVERIFY(m_rig->isReady());
    m_windows = std::make_unique<Windows>(*m_rig->dm, *m_rig->controls);
    m_windows->show();
    // Waiting until the main window is active matters for the keyboard tests: until then
    // QApplication::focusWidget() may still be null.
    QVERIFY(QTest::qWaitForWindowActive(&m_windows->main()));
}

void TestOperatorSafety::cleanup()
{
    // Windows goes first, then the rig whose objects it was built from, so each test function
    // starts again from a fresh rig and fresh windows.
    m_windows.reset();
    m_rig.reset();
}

QList<QMessageBox *> TestOperatorSafety::openQuestions() const
{
    QList<QMessageBox *> open;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // A QMessageBox is a dialog, so even with a parent it is a window and appears in
        // topLevelWidgets().
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            open.append(box);
    }
    return open;
}

void TestOperatorSafety::useTheSign()
{
    // The click toggles the box, so it relies on the fresh rig from init() starting with the sign
    // off.
    find<QCheckBox>(QStringLiteral("CbUseLED"))->click();
    // At the slowest interval, packets queued by a later click stay waiting long enough for the
    // questions to be checked.
    find<QSpinBox>(QStringLiteral("SeInterval"))->setValue(MainControls::IntervalMax);
}

void TestOperatorSafety::keysAtStartChangeNothing()
{
    // The control focused at start must not be the Quit button, since Space or Enter would press
    // it.
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QVERIFY2(focused->objectName() != QLatin1String("SpTBXItemQuit"), qPrintable(focused->objectName()));
    // Focus is read again before each key, so a key that moved focus sends the next one to the new
    // widget; Space comes first and last.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(QApplication::focusWidget(), key);
    QVERIFY(m_windows->main().isVisible());
    QVERIFY(openQuestions().isEmpty());
    // Nothing was queued for the sign, and the style choice is still the first one.
    QVERIFY(m_rig->dm->outputQueue().isEmpty());
    QCOMPARE(m_rig->dm->styleChoice().index(), 0);
}

void TestOperatorSafety::exitAsksWhileWorkWaits_data()
{
    QTest::addColumn<bool>("byExit"); // else by the window's own close button
    QTest::addColumn<QString>("work"); // "", "pages", "update"
    QTest::addColumn<QString>("details");

    // With nothing waiting, details stays empty and the close must go through without a question.
    QTest::newRow("nothing waits") << true << ""
                                   << "";
    QTest::newRow("pages wait, Exit") << true << "pages"
                                      << "packets still to send to the sign.";
    QTest::newRow("pages wait, window closed") << false << "pages"
                                               << "packets still to send to the sign.";
    QTest::newRow("an update is loaded") << true << "update"
                                         << "An update from a recorder is being loaded.";
}

void TestOperatorSafety::exitAsksWhileWorkWaits()
{
    QFETCH(bool, byExit);
    QFETCH(QString, work);
    QFETCH(QString, details);

    TfrmMain &main = m_windows->main();
    // The sign is switched on before any work exists, so the LblAll click queues its pages at the
    // slowest interval, while the "update" row only marks the update as busy.
    useTheSign();
    if (work == QLatin1String("pages"))
        QTest::mouseClick(find<QLabel>(QStringLiteral("LblAll")), Qt::LeftButton); // six pages
    else if (work == QLatin1String("update"))
        m_rig->dm->state().setUpdateIdle(false);
    // Called twice: the first close is refused with Enter, the second is confirmed with the Yes
    // button.
    const auto close = [&] {
        if (byExit)
            find<QToolButton>(QStringLiteral("SpTBXItemQuit"))->click();
        else
            main.close();
    };
    close();
    if (work.isEmpty()) {
        QVERIFY(!main.isVisible());
        QVERIFY(openQuestions().isEmpty());
        return;
    }
    QVERIFY(main.isVisible());
    // QTRY_ runs the event loop while it polls, so a question shown after the click returns is
    // still seen.
    QTRY_COMPARE(openQuestions().size(), 1);
    QMessageBox *question = openQuestions().first();
    // Window-modal blocks only the main window's hierarchy, so the board windows and the core keep
    // running.
    QCOMPARE(question->windowModality(), Qt::WindowModal);
    // Only a substring is checked, because the pages text begins with a count that changes.
    QVERIFY2(question->informativeText().contains(details), qPrintable(question->informativeText()));
    // Enter keeps the program running.
    QTest::keyClick(question, Qt::Key_Return);
    QTRY_VERIFY(openQuestions().isEmpty());
    QVERIFY(main.isVisible());

    close();
    QTRY_COMPARE(openQuestions().size(), 1);
    question = openQuestions().first();
    if (work == QLatin1String("pages")) {
        // The core goes on meanwhile: the pages drain to the sign and the question follows the count.
        const qsizetype waiting = m_rig->dm->outputQueue().pairCount();
        QTRY_VERIFY_WITH_TIMEOUT(m_rig->dm->outputQueue().pairCount() < waiting, 10000);
        QTRY_COMPARE(question->informativeText(),
                     QStringLiteral("%1 packets still to send to the sign.").arg(m_rig->dm->outputQueue().pairCount()));
    }
    // The buttons carry fixed object names, so the test can press them whatever their captions say
    // in the interface language.
    question->findChild<QAbstractButton *>(QStringLiteral("ConfirmationYes"))->click();
    QTRY_VERIFY(!main.isVisible());
    // Puts back the idle flag that the "update" row set to false.
    m_rig->dm->state().setUpdateIdle(true);
}

void TestOperatorSafety::questionsNeverStack()
{
    useTheSign();
    QTest::mouseClick(find<QLabel>(QStringLiteral("LblDive")), Qt::LeftButton);
    // Waits until the first row of the sign's model is not blank, which means the dive page is on
    // the sign; only then does Initialise ask.
    QTRY_VERIFY_WITH_TIMEOUT(!m_rig->dm->signModel().rows().value(0).trimmed().isEmpty(), 10000);
    // More pages are queued, so Exit and closing have work that would also raise a question.
    QTest::mouseClick(find<QLabel>(QStringLiteral("LblAll")), Qt::LeftButton);
    find<QToolButton>(QStringLiteral("SpTBXItemInitialise"))->click();
    QTRY_COMPARE(openQuestions().size(), 1);
    QMessageBox *first = openQuestions().first();
    // Whatever else asks meanwhile, the open question stays the only one.
    m_windows->main().close();
    find<QToolButton>(QStringLiteral("SpTBXItemQuit"))->click();
    find<QToolButton>(QStringLiteral("SpTBXItemInitialise"))->click();
    find<QCheckBox>(QStringLiteral("CbLogo"))->click();
    // The exact list is compared: the same box, and no other.
    QCOMPARE(openQuestions(), QList<QMessageBox *>{first});
    QVERIFY(m_windows->main().isVisible());
    // click() ignores window modality, so the refused CbLogo change shows the code itself blocks
    // controls while a question is open: neither the box nor the state took it.
    QVERIFY(!find<QCheckBox>(QStringLiteral("CbLogo"))->isChecked());
    QVERIFY(!m_rig->dm->state().useLogo());
    first->findChild<QAbstractButton *>(QStringLiteral("ConfirmationCancel"))->click();
    QTRY_VERIFY(openQuestions().isEmpty());
}

void TestOperatorSafety::initialiseAsksWhileAPageIsOnTheSign()
{
    auto *initialise = find<QToolButton>(QStringLiteral("SpTBXItemInitialise"));
    // A blank sign: nothing to lose.
    initialise->click();
    QVERIFY(openQuestions().isEmpty());
    QVERIFY(m_rig->dm->outputQueue().pairCount() > 0);
    // The spy counts drained emissions; each wait() waits for a new one, up to 30 s.
    QSignalSpy drained(&m_rig->dm->signOutput(), &SignOutput::drained);
    QVERIFY(drained.wait(30000));

    // LblResult puts a page on the sign, so the next Initialise must ask.
    QTest::mouseClick(find<QLabel>(QStringLiteral("LblResult")), Qt::LeftButton);
    QVERIFY(drained.wait(30000));
    initialise->click();
    QTRY_COMPARE(openQuestions().size(), 1);
    QMessageBox *question = openQuestions().first();
    QCOMPARE(question->text(), QStringLiteral("Initialise the sign?"));
    // Nothing is queued while the question is open: the packets wait for the answer.
    QVERIFY(m_rig->dm->outputQueue().isEmpty());
    question->findChild<QAbstractButton *>(QStringLiteral("ConfirmationCancel"))->click();
    QTRY_VERIFY(openQuestions().isEmpty());
    QVERIFY(m_rig->dm->outputQueue().isEmpty());

    initialise->click();
    QTRY_COMPARE(openQuestions().size(), 1);
    openQuestions().first()->findChild<QAbstractButton *>(QStringLiteral("ConfirmationYes"))->click();
    // No QTRY here: confirming queues the packets during the click itself.
    QVERIFY(m_rig->dm->outputQueue().pairCount() > 0);
}

void TestOperatorSafety::keyboardReachesEveryControl()
{
    TfrmMain &main = m_windows->main();
    QStringList reached;
    QWidget *start = QApplication::focusWidget();
    QVERIFY(start);
    // At most 200 Tab presses; the loop ends early when focus comes back to the starting control,
    // and every control reached on the way is recorded by object name.
    for (int press = 0; press < 200; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        reached.append(now->objectName());
        if (now == start)
            break;
    }
    for (const char *control : {"SpTBXItemQuit",
                                "SpTBXItemInitialise",
                                "SpTBXItemScoreboard",
                                "SpTBXItemBoards",
                                "SpTBXItemHosts",
                                "SpTBXItemLanguage",
                                "SpTBXItemHelp",
                                "RgpStyle_0",
                                "RgPort_0",
                                "EdtHalf",
                                "CbLogo",
                                "CbUseLED",
                                "SeInterval",
                                "CbLogging",
                                "LblShowLog",
                                "RgBrightness_0",
                                "SeRows",
                                "SeChars",
                                "LblClear",
                                "LblMessage",
                                "LblDive",
                                "LblSynchro",
                                "LblResult",
                                "LblBlankTest",
                                "LblAll",
                                "LblCountDownClock",
                                "CbLiveView"})
        QVERIFY2(reached.contains(QLatin1String(control)), control);
    // In the order the window reads: the link comes after the logging box, the test pages in their panel's order.
    QVERIFY(reached.indexOf(QStringLiteral("LblShowLog")) == reached.indexOf(QStringLiteral("CbLogging")) + 1);
    // The test pages keep their panel's order under Tab.
    QVERIFY(reached.indexOf(QStringLiteral("LblDive")) == reached.indexOf(QStringLiteral("LblMessage")) + 1);

    // A label taken by the keyboard shows it, and Enter or Space sends its page.
    auto *dive = find<QLabel>(QStringLiteral("LblDive"));
    // The label's look before it has focus, to compare with its look after.
    const QImage plain = dive->grab().toImage();
    dive->setFocus(Qt::TabFocusReason);
    QVERIFY(dive->hasFocus());
    // A focused label must paint differently, so a keyboard user can see where the focus is.
    QVERIFY(dive->grab().toImage() != plain);
    // For a look at the focus frames.
    QDir().mkpath(TestSupport::buildPath(QStringLiteral("screenshots")));
    main.grab().save(TestSupport::buildPath(QStringLiteral("screenshots/tst_operatorsafety_label_focus.png")));
    find<QToolButton>(QStringLiteral("SpTBXItemBoards"))->setFocus(Qt::TabFocusReason);
    main.grab().save(TestSupport::buildPath(QStringLiteral("screenshots/tst_operatorsafety_button_focus.png")));
    dive->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dive, Qt::Key_Return);
    // Return on the focused label queues the dive page, which shows as the comment on the last
    // queued item.
    QCOMPARE(m_rig->dm->outputQueue().items().last().comment, QStringLiteral("## Write dive to string files A-J .."));
    const qsizetype queued = m_rig->dm->outputQueue().size();
    QTest::keyClick(find<QLabel>(QStringLiteral("LblSynchro")), Qt::Key_Space);
    // Space on another label queues its page too, so the queue must grow.
    QVERIFY(m_rig->dm->outputQueue().size() > queued);
    QVERIFY(main.isVisible());
}

void TestOperatorSafety::boardsMenuOpensAnyBoard()
{
    auto *menu = find<BoardsMenu>(QStringLiteral("BoardsMenu"));
    QVERIFY(menu);
    // The menu is the one attached to the Boards tool button, and it holds 13 entries.
    QCOMPARE(find<QToolButton>(QStringLiteral("SpTBXItemBoards"))->menu(), menu);
    QCOMPARE(menu->actions().size(), 13);

    // A board the core opened and the operator closed by mistake comes back with its page, and looking at it
    // sends nothing: the sign keeps what it shows.
    m_rig->dm->boards().SetPanel(Panel::Medals);
    m_rig->dm->boards().DoVisible();
    BoardWindow *medals = m_windows->windowOf(*m_rig->dm->boards().board(BoardId::Medals));
    QVERIFY(medals->isVisible());
    const QStringList page = medals->board().preview();
    // close() must be accepted, and it also marks the board as no longer open.
    QVERIFY(medals->close());
    QVERIFY(!medals->board().isOpen());
    // The queue is emptied here, so the check after reopening sees only what the reopening itself
    // sent.
    m_rig->dm->outputQueue().clear();
    QAction *entry = menu->findChild<QAction *>(QStringLiteral("TfrmMedals"));
    QVERIFY(entry);
    QCOMPARE(entry->text(), QStringLiteral("Medal Presentation"));
    entry->trigger();
    QVERIFY(medals->isVisible());
    QVERIFY(medals->board().isOpen());
    // The reopened window shows the same page preview it had before it was closed.
    QCOMPARE(medals->board().preview(), page);
    QVERIFY(m_rig->dm->outputQueue().items().isEmpty());

    // Any other board opens too; the menu ticks the open ones.
    menu->findChild<QAction *>(QStringLiteral("TfrmCDClock"))->trigger();
    QVERIFY(m_windows->windowOf(*m_rig->dm->boards().board(BoardId::CDClock))->isVisible());
    // The menu is never popped up here, so aboutToShow is emitted by hand to let the menu refresh
    // its ticks.
    emit menu->aboutToShow();
    QVERIFY(menu->findChild<QAction *>(QStringLiteral("TfrmCDClock"))->isChecked());
    QVERIFY(!menu->findChild<QAction *>(QStringLiteral("TfrmRanking"))->isChecked());

    // The captions follow the language.
    m_rig->dm->localisation().setLanguage(InterfaceLanguage::French);
    // The entry's caption changes as soon as the language does, without the menu being shown
    // again.
    QCOMPARE(entry->text(), QStringLiteral("Présentation des médailles"));
}

QTEST_MAIN(TestOperatorSafety)
#include "tst_operatorsafety.moc"
