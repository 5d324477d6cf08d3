/*
 * Tests the Hosts window on top of a started core, with every widget found by its object name.
 * Each test gets a fresh folder, core, MainControls and window from init, and cleanup releases
 * them in reverse order. The checks cover the captions in both languages, including a switch while
 * the window is open, and the window's frame and size. A scan against two loopback responders must
 * fill the radio group, and a click there must choose a host into the core's state. A typed
 * broadcast address is kept exactly as typed. The radio group is read from the children of
 * rgpHosts.
 */
#include "ScanResponder.h"
#include "TestSupport.h"
#include "app/MainControls.h"
#include "app/TDM.h"
#include "gui/TfrmHosts.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

// The Hosts window offscreen, its widgets found by name. Scans go to 127.255.255.255 only.
class TestHostsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textsInBothLanguages_data();
    void textsInBothLanguages();
    void windowFrame();
    void scanFillsTheGroupAndChoosing();
    void typedAddressIsTakenAsTyped();

private:
    QStringList radioTexts() const;
    QRadioButton *radio(const QString &text) const;
    QString checkedText() const;

    // The folder that holds the program and data folders; cleanup releases it last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TDM> m_dm;
    // MainControls is the object toggleLanguage is called on in these tests.
    std::unique_ptr<MainControls> m_controls;
    // The window holds the core's host choice, scan, localisation and state, so it is released
    // before the core.
    std::unique_ptr<TfrmHosts> m_window;
};

void TestHostsWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const StartOptions options = TestSupport::testOptions(m_dir->path());
    TestSupport::prepareProgramFolder(options.programDir);
    QVERIFY(QDir().mkpath(options.dataDir));
    QFile ini(options.dataDir + "/Lumenboard.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // Both network addresses on loopback, with the language setting the tests start from.
    ini.write("[General]\nWifi IP=127.0.0.1\nWired IP=127.0.0.1\nLanguage=1\n");
    ini.close();
    m_dm = std::make_unique<TDM>(options);
    m_dm->startUp();
    m_controls = std::make_unique<MainControls>(*m_dm);
    // The stored settings are applied before the window is built from the core's state.
    m_controls->applyStoredSettings();
    m_window = std::make_unique<TfrmHosts>(m_dm->hostChoice(), m_dm->hostScan(), m_dm->localisation(), m_dm->state());
}

void TestHostsWindow::cleanup()
{
    // Window and controls first, then the core they point into, then its folder.
    m_window.reset();
    m_controls.reset();
    m_dm->shutDown();
    m_dm.reset();
    m_dir.reset();
}

// Button texts in the order findChildren returns them; the tests expect "All" first.
QStringList TestHostsWindow::radioTexts() const
{
    QStringList texts;
    const auto group = m_window->findChild<QGroupBox *>("rgpHosts");
    for (const QRadioButton *button : group->findChildren<QRadioButton *>())
        texts.append(button->text());
    return texts;
}

// The group's radio button with exactly this text, or nullptr.
QRadioButton *TestHostsWindow::radio(const QString &text) const
{
    for (QRadioButton *button : m_window->findChild<QGroupBox *>("rgpHosts")->findChildren<QRadioButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Texts of the checked buttons joined with '+', so none gives an empty string and two would show
// as "a+b".
QString TestHostsWindow::checkedText() const
{
    QStringList checked;
    for (const QRadioButton *button : m_window->findChild<QGroupBox *>("rgpHosts")->findChildren<QRadioButton *>()) {
        if (button->isChecked())
            checked.append(button->text());
    }
    return checked.join('+');
}

void TestHostsWindow::textsInBothLanguages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");

    QTest::newRow("window") << "frmHosts"
                            << "Hosts"
                            << "Hôtes";
    QTest::newRow("close") << "SpTBXItemClose"
                           << "&Close"
                           << "&Fermer";
    QTest::newRow("scan") << "SpTBXItemScan"
                          << "&Scan for Hosts"
                          << "Rechercher des hôtes";
    QTest::newRow("group") << "rgpHosts"
                           << "Available Hosts"
                           << "Hôtes disponibles";
    // Read as the group's first radio button, not by object name.
    QTest::newRow("first item") << "All"
                                << "All"
                                << "Tous";
    QTest::newRow("lbl1") << "lbl1"
                          << "Normally"
                          << "Normalement";
    QTest::newRow("lbl3") << "lbl3"
                          << "It is not necessary to select a Host above. With no selection, this program will "
                             "respond to all Updates on the LAN"
                          << "Il n'est pas nécessaire de sélectionner un hôte ci-dessus. Sans aucune sélection, ce "
                             "programme répondra à toute mise à jour via le LAN.";
    QTest::newRow("lbl2") << "lbl2"
                          << "Parallel Events"
                          << "Compétitions simultanées";
    QTest::newRow("lbl4")
        << "lbl4"
        << "However, if you are running more than one event in parallel with more than one copy of "
           "Splashledger, you should select the Host to which this program should 'listen'."
        << "Cependant, si vous lancez plus d'une compétition en parallèle avec plus d'une instance de "
           "Splashledger, vous devez sélectionner l'hôte que ce programme doit \"écouter\".";
    // The French text ends with a space and is compared exactly.
    QTest::newRow("broadcast label") << "lblBroadcastIP"
                                     << "Broadcast address:"
                                     << "Adresse de broadcast : ";
}

void TestHostsWindow::textsInBothLanguages()
{
    QFETCH(QString, name);
    QFETCH(QString, english);
    QFETCH(QString, french);

    // Tries the window title, the first radio button, then an action, a group box and a label by
    // that name. A missing widget comes back as "no widget <name>", so the comparison fails with
    // that text.
    const auto text = [this, &name]() -> QString {
        if (name == "frmHosts")
            return m_window->windowTitle();
        if (name == "All")
            return radioTexts().value(0);
        if (const auto action = m_window->findChild<QAction *>(name))
            return action->text();
        if (const auto group = m_window->findChild<QGroupBox *>(name))
            return group->title();
        if (const auto label = m_window->findChild<QLabel *>(name))
            return label->text();
        return "no widget " + name;
    };
    m_window->show();
    QCOMPARE(text(), english);
    // Each toggle must return an empty string, and the open window must be re-captioned without
    // being reopened.
    QCOMPARE(m_controls->toggleLanguage(), QString());
    QCOMPARE(text(), french); // re-captioned while open
    QCOMPARE(m_controls->toggleLanguage(), QString());
    QCOMPARE(text(), english);
}

void TestHostsWindow::windowFrame()
{
    m_window->show();
    // The window shows at its ClientWidth by ClientHeight size.
    QCOMPARE(m_window->size(), QSize(TfrmHosts::ClientWidth, TfrmHosts::ClientHeight));
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint) && !flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!m_window->testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(m_window->findChild<QToolBar *>()->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    for (const char *name : {"lbl1", "lbl2", "lbl3", "lbl4", "lblBroadcastIP"})
        QVERIFY2(m_window->findChild<QLabel *>(name)->isVisible(), name);
    // The broadcast field shows the loopback broadcast address, the only one these scans use.
    QCOMPARE(m_window->findChild<QLineEdit *>("edtBroadcastIP")->text(), QStringLiteral("127.255.255.255"));

    // Close hides the window; it lives on for the next showing.
    m_window->findChild<QAction *>("SpTBXItemClose")->trigger();
    QVERIFY(!m_window->isVisible());
    m_window->show();
    QVERIFY(m_window->isVisible());
}

void TestHostsWindow::scanFillsTheGroupAndChoosing()
{
    const quint16 listener = m_dm->listener().port();
    // Two responders answer scans with a host name each and report to the core's listener.
    ScanResponder second({QStringLiteral("Pool-B")}, listener);
    ScanResponder first({QStringLiteral("pool-a")}, listener);
    QVERIFY(second.listen(QHostAddress::LocalHost, 0));
    // first binds the port second was given, so one scan to that port reaches both.
    QVERIFY(first.listen(QHostAddress::LocalHost, second.port()));
    // The scan goes to that shared port.
    m_dm->hostScan().setPort(second.port());
    QSignalSpy finished(&m_dm->hostScan(), &HostScan::finished);

    m_window->show();
    // Before any scan, the group holds only "All", and it is checked.
    QCOMPARE(radioTexts(), QStringList{"All"});
    QCOMPARE(checkedText(), QStringLiteral("All"));
    m_window->findChild<QAction *>("SpTBXItemScan")->trigger();
    // While the scan runs, a wait cursor is set and no button is checked.
    QVERIFY(QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
    QCOMPARE(checkedText(), QString()); // nothing marked while the answers come
    QVERIFY(finished.wait(5000));
    QVERIFY(!QApplication::overrideCursor());
    // After finished, both answers are listed after "All", the cursor is restored and "All" is
    // checked again.
    QCOMPARE(radioTexts(), (QStringList{"All", "pool-a", "Pool-B"}));
    QCOMPARE(checkedText(), QStringLiteral("All"));

    // On the round mark, where an operator clicks; the middle of a wide button may be past its text.
    const auto click = [this](const QString &text) {
        QRadioButton *button = radio(text);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    };
    click("Pool-B");
    QCOMPARE(m_dm->state().selectedHost(), QStringLiteral("Pool-B"));
    QCOMPARE(checkedText(), QStringLiteral("Pool-B"));
    click("All");
    // Choosing "All" stores an empty host.
    QCOMPARE(m_dm->state().selectedHost(), QString());
    // A click() from code stores the choice just as a mouse click does.
    radio("pool-a")->click();
    QCOMPARE(m_dm->state().selectedHost(), QStringLiteral("pool-a"));

    // Reopened without a scan: the last list, the current choice marked, even when a message changed it.
    m_window->close();
    // The host is set in a different case while the window is closed.
    m_dm->state().setSelectedHost(QStringLiteral("POOL-B"));
    m_window->show();
    QCOMPARE(radioTexts(), (QStringList{"All", "pool-a", "Pool-B"}));
    // On showing, the listed "Pool-B" is checked, and the state takes the list's spelling.
    QCOMPARE(checkedText(), QStringLiteral("Pool-B"));
    QCOMPARE(m_dm->state().selectedHost(), QStringLiteral("Pool-B"));
    // The group is enabled again after reopening.
    QVERIFY(m_window->findChild<QGroupBox *>("rgpHosts")->isEnabled());
}

void TestHostsWindow::typedAddressIsTakenAsTyped()
{
    m_window->show();
    auto *edit = m_window->findChild<QLineEdit *>("edtBroadcastIP");
    // Any text is accepted; "pool net" is not an address.
    edit->setText(QStringLiteral("pool net"));
    // editingFinished is what stores the field into the state.
    emit edit->editingFinished();
    QCOMPARE(m_dm->state().broadcastIP(), QStringLiteral("pool net")); // not validated
    // A scan to it gets no answer and a single report.
    QSignalSpy failed(&m_dm->hostScan(), &HostScan::sendFailed);
    QSignalSpy finished(&m_dm->hostScan(), &HostScan::finished);
    m_window->findChild<QAction *>("SpTBXItemScan")->trigger();
    QVERIFY(finished.wait(5000));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(radioTexts(), QStringList{"All"});
    QCOMPARE(checkedText(), QStringLiteral("All"));
}

QTEST_MAIN(TestHostsWindow)
#include "tst_hostswindow.moc"
