/*
 * Drives the main window TfrmMain, built from a started TDM and its MainControls, through named
 * widgets. The tests check what reaches the core and the screen: shared state values, the comments
 * of queued output items, error panel rows, the status line, the title, and captions in English
 * and French. start writes the ini into the temporary data folder, pointing the wifi and wired
 * sign addresses at two LoopbackSign listeners on 127.0.0.1. As a result, every packet the core
 * sends stays on this machine and can be counted. Several tests are data-driven, one row per
 * control or caption, and some save window screenshots under the build path. cleanup releases the
 * window, controls, core, signs and folder in that order.
 */
#include "LoopbackSign.h"
#include "QueueItems.h"
#include "TestSupport.h"
#include "app/Console.h"
#include "app/MainControls.h"
#include "app/TDM.h"
#include "gui/ErrorPanel.h"
#include "gui/TfrmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

// Receives what the window asks the desktop to open, instead of the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Each URL the window asked to open, in the order of the requests.
    QList<QUrl> urls;

public slots:
    // Found by its name "open" through QDesktopServices::setUrlHandler, so the slot's name must
    // stay as it is.
    void open(const QUrl &url) { urls.append(url); }
};

class TestMainWindow : public QObject
{
    Q_OBJECT

public:
    // How handlers operates a control: Click presses a button or mouse-clicks a label, Spin sets a
    // spin box value, and Type replaces a line edit's text with keystrokes.
    enum class Action { Click, Spin, Type };
    // Registers Action with the meta-object system so it can serve as a QTest data column and be
    // read with QFETCH.
    Q_ENUM(Action)

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void handlers_data();
    void handlers();
    void formCreateShowsTheStoredSettings_data();
    void formCreateShowsTheStoredSettings();
    void halfSignKeepsTheFieldMarksOut();
    void coreChangesShowWithoutPolling();
    void toolbar();
    void recaptions_data();
    void recaptions();
    void errorsCollapseInThePanel();
    void errorListHoldsOneRowPerFaultInEitherLanguage();
    void signStateAtAGlance();
    void statusLineNamesEachSign_data();
    void statusLineNamesEachSign();
    void initialisationShowsBusyAndProgress();
    void controlsFitTheirAreaInBothLanguages();

private:
    // The settings are appended to the sign addresses in [General]; the default Language=1 starts
    // the window with the English captions the tests read first.
    void start(const QString &settings = QStringLiteral("Language=1\n"));
    // Warns with the name of a missing widget, so the null check that fails next can be traced to
    // its name.
    template <typename T> T *find(const QString &name) const
    {
        T *widget = m_window->findChild<T *>(name);
        if (!widget)
            qWarning("no widget %s", qPrintable(name));
        return widget;
    }
    // Maps a state key to its getter; enum values come back as int to compare with the int rows,
    // and any unlisted key gives an invalid QVariant that matches no expected value.
    QVariant stateValue(SharedState::Key key) const;
    QStringList pairComments() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    // The sign's two addresses point here: nothing leaves the machine.
    std::unique_ptr<LoopbackSign> m_wifiSign;
    std::unique_ptr<LoopbackSign> m_wiredSign;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<MainControls> m_controls;
    std::unique_ptr<TfrmMain> m_window;
};

void TestMainWindow::initTestCase()
{
    // Exit closes the window; ending the program is the assembly's part, not the test's.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestMainWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    TestSupport::prepareProgramFolder(m_dir->filePath(QStringLiteral("program")));
    m_wifiSign = std::make_unique<LoopbackSign>();
    m_wiredSign = std::make_unique<LoopbackSign>();
    // A port of 0 would mean a listener did not bind, and every send check after it would be
    // meaningless.
    QVERIFY(m_wifiSign->port() != 0 && m_wiredSign->port() != 0);
}

void TestMainWindow::cleanup()
{
    m_window.reset();
    m_controls.reset();
    if (m_dm)
        m_dm->shutDown();
    m_dm.reset();
    m_wifiSign.reset();
    m_wiredSign.reset();
    m_dir.reset();
}

void TestMainWindow::start(const QString &settings)
{
    // The data folder must exist before the ini can be written into it.
    QDir().mkpath(m_dir->filePath(QStringLiteral("data")));
    QFile ini(m_dir->filePath(QStringLiteral("data/Lumenboard.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[General]\nWifi IP=127.0.0.1\nWifi Port=%1\nWired IP=127.0.0.1\nWired Port=%2\n%3")
                  .arg(m_wifiSign->port())
                  .arg(m_wiredSign->port())
                  .arg(settings)
                  .toUtf8());
    ini.close();

    // The core gets the temporary folder, under whose data folder the ini above now sits, before
    // startUp reads the settings.
    m_dm = std::make_unique<TDM>(TestSupport::testOptions(m_dir->path()));
    m_dm->startUp();
    m_controls = std::make_unique<MainControls>(*m_dm);
    // The window is assembled from parts the core builds for these controls, so the window and
    // MainControls act on the same core.
    m_window = std::make_unique<TfrmMain>(m_dm->mainWindowParts(*m_controls));
    m_window->show();
    // Waits until the window is exposed, so visibility and geometry checks see it laid out.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

QVariant TestMainWindow::stateValue(SharedState::Key key) const
{
    const SharedState &s = m_dm->state();
    switch (key) {
    case SharedState::Key::UseDisplay:
        return s.useDisplay();
    case SharedState::Key::LoggingOn:
        return s.loggingOn();
    case SharedState::Key::LANType:
        return int(s.lanType());
    case SharedState::Key::Half:
        return s.half();
    case SharedState::Key::DisplayRows:
        return s.displayRows();
    case SharedState::Key::DisplayCharacters:
        return s.displayCharacters();
    case SharedState::Key::BoardStyle:
        return int(s.boardStyle());
    case SharedState::Key::CurrentTextFile:
        return s.currentTextFile();
    case SharedState::Key::OutputInterval:
        return s.outputInterval();
    case SharedState::Key::MemorySetting:
        return s.memorySetting();
    case SharedState::Key::TextFileSetting:
        return s.textFileSetting();
    case SharedState::Key::UseLogo:
        return s.useLogo();
    case SharedState::Key::LumIndex:
        return s.lumIndex();
    default:
        return {};
    }
}

QStringList TestMainWindow::pairComments() const
{
    QStringList comments = TestSupport::queueComments(m_dm->outputQueue().items());
    // Drops items without a comment, so counts cover only the commented items; a row's pairs
    // column counts those.
    comments.removeAll(QString());
    return comments;
}

// Columns: control name, action, argument, state key, expected value, number of commented queue
// items, and the last comment. For example, brightness 3 queues two items and ends with the write
// of text file A.
void TestMainWindow::handlers_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<SharedState::Key>("key");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QString>("lastComment");

    using K = SharedState::Key;
    // The last comment both the first logo tick and Initialise leave in the queue.
    const QString runSequence = QStringLiteral("## Set text file run sequence C or A active ..");
    // clang-format off
    QTest::newRow("style: circuit") << "RgpStyle_1" << Action::Click << "" << K::BoardStyle << QVariant(1) << 0 << "";
    QTest::newRow("style: dual") << "RgpStyle_2" << Action::Click << "" << K::BoardStyle << QVariant(2) << 0 << "";
    QTest::newRow("brightness 3 rewrites B and A") << "RgBrightness_3" << Action::Click << "" << K::LumIndex << QVariant(3)
        << 2 << "## Write text file A (calling string files A to J ..";
    // Choosing the level already in use queues nothing.
    QTest::newRow("brightness: same level") << "RgBrightness_0" << Action::Click << "" << K::LumIndex << QVariant(0) << 0 << "";
    QTest::newRow("connection: wired") << "RgPort_1" << Action::Click << "" << K::LANType << QVariant(1) << 0 << "";
    // The half field keeps one character: "ab" is stored as "a", and the field mark "~" is stored
    // as "+".
    QTest::newRow("half: one sign") << "EdtHalf" << Action::Type << "*" << K::Half << QVariant(QStringLiteral("*")) << 0 << "";
    QTest::newRow("half: first of two") << "EdtHalf" << Action::Type << "ab" << K::Half << QVariant(QStringLiteral("a")) << 0 << "";
    QTest::newRow("half: field mark") << "EdtHalf" << Action::Type << "~" << K::Half << QVariant(QStringLiteral("+")) << 0 << "";
    QTest::newRow("rows") << "SeRows" << Action::Spin << "8" << K::DisplayRows << QVariant(8) << 0 << "";
    // The rows spin box has no lower bound: -3 reaches the state as typed.
    QTest::newRow("rows: no bounds") << "SeRows" << Action::Spin << "-3" << K::DisplayRows << QVariant(-3) << 0 << "";
    QTest::newRow("characters") << "SeChars" << Action::Spin << "16" << K::DisplayCharacters << QVariant(16) << 0 << "";
    QTest::newRow("interval") << "SeInterval" << Action::Spin << "350" << K::OutputInterval << QVariant(350) << 0 << "";
    QTest::newRow("memory") << "SeMemory" << Action::Spin << "12" << K::MemorySetting << QVariant(12) << 0 << "";
    QTest::newRow("text file") << "SeTextFile" << Action::Spin << "7" << K::TextFileSetting << QVariant(7) << 0 << "";
    QTest::newRow("use the display") << "CbUseLED" << Action::Click << "" << K::UseDisplay << QVariant(true) << 0 << "";
    QTest::newRow("logging") << "CbLogging" << Action::Click << "" << K::LoggingOn << QVariant(true) << 0 << "";
    // The first logo tick lays the sign out with 24 commented items and selects text file C.
    QTest::newRow("logo: first time lays out the sign") << "CbLogo" << Action::Click << "" << K::CurrentTextFile
        << QVariant(QStringLiteral("C")) << 24 << runSequence;
    QTest::newRow("initialise") << "SpTBXItemInitialise" << Action::Click << "" << K::CurrentTextFile
        << QVariant(QStringLiteral("A")) << 20 << runSequence;
    QTest::newRow("scoreboard shows the style's board") << "SpTBXItemScoreboard" << Action::Click << "" << K::CurrentTextFile
        << QVariant(QStringLiteral("A")) << 1 << "## Select text file A ..";
    QTest::newRow("test: individual dive") << "LblDive" << Action::Click << "" << K::CurrentTextFile
        << QVariant(QStringLiteral("A")) << 2 << "## Write dive to string files A-J ..";
    QTest::newRow("test: next event") << "LblCountDownClock" << Action::Click << "" << K::CurrentTextFile
        << QVariant(QStringLiteral("B")) << 2 << "## Write result to string files A-J ..";
    QTest::newRow("test: all to A") << "LblAll" << Action::Click << "" << K::CurrentTextFile
        << QVariant(QStringLiteral("A")) << 6 << "## Write result to string files A-J ..";
    // With the logo off, the logo test queues nothing and the current text file stays empty.
    QTest::newRow("test: logo while the logo is off") << "LblLogo" << Action::Click << "" << K::CurrentTextFile
        << QVariant(QString()) << 0 << "";
    // clang-format on
}

void TestMainWindow::handlers()
{
    QFETCH(QString, control);
    QFETCH(Action, action);
    QFETCH(QString, argument);
    QFETCH(SharedState::Key, key);
    QFETCH(QVariant, expected);
    QFETCH(int, pairs);
    QFETCH(QString, lastComment);

    start();
    // The queue starts empty, so the count below reflects this one action only.
    QVERIFY(m_dm->outputQueue().isEmpty());
    QWidget *widget = find<QWidget>(control);
    QVERIFY(widget);
    switch (action) {
    case Action::Click:
        // Labels act as links and are not buttons, so they get a real mouse click instead of
        // click().
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            button->click();
        else
            QTest::mouseClick(widget, Qt::LeftButton);
        break;
    case Action::Spin:
        qobject_cast<QSpinBox *>(widget)->setValue(argument.toInt());
        break;
    case Action::Type:
        // Selecting all first makes the keystrokes replace the stored value instead of adding to
        // it.
        qobject_cast<QLineEdit *>(widget)->selectAll();
        QTest::keyClicks(widget, argument);
        break;
    }

    // The value is read from the core's state, so a widget merely showing it is not enough to
    // pass.
    QCOMPARE(stateValue(key), expected);
    const QStringList comments = pairComments();
    QCOMPARE(comments.size(), pairs);
    // The last comment is checked only when the action queued something.
    if (pairs > 0)
        QCOMPARE(comments.last(), lastComment);
}

void TestMainWindow::formCreateShowsTheStoredSettings_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<QString>("half");
    QTest::addColumn<bool>("logoTest");

    // clang-format off
    QTest::newRow("defaults") << "Language=1\n" << "RgpStyle_0 RgBrightness_0 RgPort_0 RgFont_0" << 0 << "+" << false;
    // Stored level 3 with the logo on makes start queue two commented items and enables the logo
    // test.
    QTest::newRow("stored level and connection") << "Language=1\nLumIndex=3\nLANType=1\nDisplayFont=7\nHalf=*\nUse Logo=1\n"
        << "RgpStyle_0 RgBrightness_3 RgPort_1 RgFont_1 CbLogo" << 2 << "*" << true;
    // Font size 9 matches no font button, so none of the RgFont buttons is checked.
    QTest::newRow("unknown font size") << "Language=1\nDisplayFont=9\n" << "RgpStyle_0 RgBrightness_0 RgPort_0" << 0 << "+" << false;
    // clang-format on
}

void TestMainWindow::formCreateShowsTheStoredSettings()
{
    QFETCH(QString, settings);
    QFETCH(QString, checked);
    QFETCH(int, pairs);
    QFETCH(QString, half);
    QFETCH(bool, logoTest);

    start(settings);
    // The display is off by default, so the title ends in "display off".
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Lumenboard v %1 – display off").arg(m_dm->state().versionText()));
    QStringList shown;
    // Gathers every checked checkable button; both lists are sorted, so findChildren order does
    // not matter.
    for (QAbstractButton *button : m_window->findChildren<QAbstractButton *>())
        if (button->isCheckable() && button->isChecked())
            shown.append(button->objectName());
    shown.sort();
    QStringList expected = checked.split(QLatin1Char(' '));
    expected.sort();
    QCOMPARE(shown, expected);
    QCOMPARE(pairComments().size(), pairs);
    QCOMPARE(find<QLineEdit>(QStringLiteral("EdtHalf"))->text(), half);
    QCOMPARE(find<QLabel>(QStringLiteral("LblLogo"))->isEnabled(), logoTest);
    // Stored settings leave these defaults alone: 10 rows and a 200 interval.
    QCOMPARE(find<QSpinBox>(QStringLiteral("SeRows"))->value(), 10);
    QCOMPARE(find<QSpinBox>(QStringLiteral("SeInterval"))->value(), 200);
    QCOMPARE(find<QLabel>(QStringLiteral("LblWifiIP"))->text(), QStringLiteral("127.0.0.1"));
}

void TestMainWindow::halfSignKeepsTheFieldMarksOut()
{
    // Starts from "*", so a rejected key leaves a known value to compare.
    start(QStringLiteral("Language=1\nHalf=*\n"));
    auto *edit = find<QLineEdit>(QStringLiteral("EdtHalf"));
    edit->selectAll();
    // "$" is not taken: the field and the state both keep "*".
    QTest::keyClicks(edit, QStringLiteral("$"));
    QCOMPARE(edit->text(), QStringLiteral("*"));
    QCOMPARE(m_dm->state().half(), QStringLiteral("*"));
}

void TestMainWindow::coreChangesShowWithoutPolling()
{
    start();
    // The state is changed directly, with no widget involved; the checks follow at once with no
    // event loop turn, so the widgets must update from the state's signals.
    SharedState &s = m_dm->state();
    auto *display = find<QLabel>(QStringLiteral("StatusDisplay"));
    QCOMPARE(display->text(), QStringLiteral("Display off: nothing reaches the sign"));

    s.setDisplayUsed(true);
    s.setDisplayRows(8);
    s.setSelectedHost(QStringLiteral("POOLSIDE-2"));
    s.setLanType(Connection::Wired);
    // Style index 2 must check RgpStyle_2.
    m_dm->styleChoice().setIndex(2);

    QVERIFY(find<QCheckBox>(QStringLiteral("CbUseLED"))->isChecked());
    QCOMPARE(display->text(), QStringLiteral("Display on: nothing sent to the sign yet"));
    QCOMPARE(find<QSpinBox>(QStringLiteral("SeRows"))->value(), 8);
    QCOMPARE(find<QLabel>(QStringLiteral("StatusHost"))->text(), QStringLiteral("Following the recorder POOLSIDE-2"));
    QCOMPARE(find<QLabel>(QStringLiteral("StatusAddress"))->text(),
             QStringLiteral("Sign: 127.0.0.1 port %1 (Wired)").arg(m_wiredSign->port()));
    QVERIFY(find<QAbstractButton>(QStringLiteral("RgpStyle_2"))->isChecked());
}

void TestMainWindow::toolbar()
{
    start();
    UrlCatcher catcher;
    // File URLs go to the catcher instead of the desktop, through its "open" slot.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    QStringList order;
    for (QToolButton *button : m_window->findChild<QToolBar *>()->findChildren<QToolButton *>()) {
        if (!button->objectName().startsWith(QLatin1String("SpTBX")))
            continue; // the toolbar's own extension button
        order.append(button->objectName());
        // A button with an icon must show its caption under the icon.
        QVERIFY(button->icon().isNull() || button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon);
    }
    QCOMPARE(order,
             QStringList({"SpTBXItemQuit", "SpTBXItemInitialise", "SpTBXItemScoreboard", "SpTBXItemBoards",
                          "SpTBXItemHosts", "SpTBXItemLanguage", "SpTBXItemHelp"}));

    // Help opens the manual only where there is one (tst_shellopen: the report when there is none).
    QVERIFY(QDir().mkpath(QFileInfo(m_dm->state().helpProgram()).path()));
    // An empty file is enough for the manual to count as present.
    QFile manual(m_dm->state().helpProgram());
    QVERIFY(manual.open(QIODevice::WriteOnly));
    manual.close();
    find<QToolButton>(QStringLiteral("SpTBXItemHelp"))->click();
    // The log link opens the Logs folder under the data folder.
    QTest::mouseClick(find<QLabel>(QStringLiteral("LblShowLog")), Qt::LeftButton);
    // The catcher is local, so the handler is removed before any check can end the test while
    // still pointing at it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(catcher.urls,
             QList<QUrl>({QUrl::fromLocalFile(m_dm->state().helpProgram()),
                          QUrl::fromLocalFile(m_dm->state().dataFolder() + QStringLiteral("Logs"))}));

    QSignalSpy hosts(m_window.get(), &TfrmMain::hostsRequested);
    find<QToolButton>(QStringLiteral("SpTBXItemHosts"))->click();
    QCOMPARE(hosts.count(), 1);
    find<QToolButton>(QStringLiteral("SpTBXItemQuit"))->click();
    // Exit only hides the window; initTestCase keeps the application from quitting.
    QVERIFY(!m_window->isVisible());
}

void TestMainWindow::recaptions_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");

    // clang-format off
    QTest::newRow("style") << "RgpStyle" << "ScoreBoard Style" << "Type de tableau d'affichage";
    QTest::newRow("one event") << "RgpStyle_0" << "One event" << "Un concours";
    QTest::newRow("circuit event") << "RgpStyle_1" << "Circuit event" << "Circuit concours";
    QTest::newRow("dual events") << "RgpStyle_2" << "Dual events" << "Double concours";
    QTest::newRow("brightness") << "RgBrightness" << "Brightness" << "Luminosité";
    QTest::newRow("high") << "RgBrightness_0" << "High" << "Haute";
    QTest::newRow("low") << "RgBrightness_5" << "Low" << "Faible";
    QTest::newRow("connection") << "RgPort" << "TCP connection" << "Connexion TCP";
    QTest::newRow("wifi") << "RgPort_0" << "Wifi" << "Wi-Fi";
    QTest::newRow("wired") << "RgPort_1" << "Wired" << "Filaire";
    QTest::newRow("font") << "RgFont" << "Font size" << "Taille de la police";
    QTest::newRow("logo") << "CbLogo" << "Use logo" << "Utiliser le logo";
    QTest::newRow("display") << "CbUseLED" << "Use the Display" << "Utiliser le LED";
    QTest::newRow("logging") << "CbLogging" << "Use Logging" << "Écrire dans le journal";
    QTest::newRow("log folder") << "LblShowLog" << "Open Log folder" << "Ouvrir le dossier de journal";
    QTest::newRow("exit") << "SpTBXItemQuit" << "Exit" << "Quitter";
    QTest::newRow("initialise") << "SpTBXItemInitialise" << "Initialise" << "Initialiser";
    QTest::newRow("scoreboard") << "SpTBXItemScoreboard" << "Scoreboard" << "Tableau d'affichage";
    QTest::newRow("hosts") << "SpTBXItemHosts" << "Hosts" << "Hôtes";
    QTest::newRow("language") << "SpTBXItemLanguage" << "Language" << "Langue";
    QTest::newRow("help") << "SpTBXItemHelp" << "Help" << "Aide";
    QTest::newRow("clear") << "LblClear" << "Clear the display" << "Effacer l'affichage";
    QTest::newRow("message") << "LblMessage" << "Send a message" << "Envoyer un message";
    QTest::newRow("dive") << "LblDive" << "Send individual dive" << "Envoyer plongée individuelle";
    QTest::newRow("synchro") << "LblSynchro" << "Send synchro dive" << "Envoyer plongée synchro";
    QTest::newRow("result") << "LblResult" << "Send result" << "Envoyer résultat";
    QTest::newRow("blank") << "LblBlankTest" << "Blank test" << "Essai à blanc";
    QTest::newRow("all") << "LblAll" << "Send All to A" << "Envoyer tous à A";
    QTest::newRow("next event") << "LblCountDownClock" << "Send next event" << "Envoyer prochaine concours";
    QTest::newRow("show logo") << "LblLogo" << "Show the logo" << "Montrer le logo";
    QTest::newRow("live view") << "CbLiveView" << "Live view" << "Vue en direct";
    // What the design leaves unnamed (the middle brightness levels, the figures in brackets) has a tooltip.
    QTest::newRow("level 2 tip") << "RgBrightness_1" << "Brightness level 2 of 6" << "Luminosité : niveau 2 sur 6";
    QTest::newRow("level 5 tip") << "RgBrightness_4" << "Brightness level 5 of 6" << "Luminosité : niveau 5 sur 6";
    QTest::newRow("interval tip") << "SeInterval"
        << "Time between two packets to the sign: 100 to 500 ms, in steps of 50 with the arrows. (100) is the shortest."
        << "Temps entre deux paquets vers le panneau : de 100 à 500 ms, par pas de 50 avec les flèches. (100) est le plus court.";
    QTest::newRow("memory tip") << "SeMemory"
        << "Intervals left free while the sign lays out its memory during initialisation: 5 to 19. (9) is the value each start uses."
        << "Intervalles laissés libres pendant que le panneau organise sa mémoire à l'initialisation : de 5 à 19. (9) est la valeur de chaque lancement.";
    QTest::newRow("text file tip") << "SeTextFile"
        << "Intervals left free after each text file or picture written to the sign: 3 to 9. (4) is the value each start uses."
        << "Intervalles laissés libres après chaque fichier texte ou image écrit sur le panneau : de 3 à 9. (4) est la valeur de chaque lancement.";
    // clang-format on
}

// A row named "... tip" reads the tooltip.
static QString caption(const QWidget *widget)
{
    if (QByteArray(QTest::currentDataTag()).endsWith(" tip"))
        return widget->toolTip();
    if (auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    return QStringLiteral("?");
}

void TestMainWindow::recaptions()
{
    QFETCH(QString, control);
    QFETCH(QString, english);
    QFETCH(QString, french);

    start();
    const QWidget *widget = find<QWidget>(control);
    QVERIFY(widget);
    QCOMPARE(caption(widget), english);
    auto *language = find<QToolButton>(QStringLiteral("SpTBXItemLanguage"));
    // The language button toggles between the two languages, so a second click must restore the
    // English captions.
    language->click();
    QCOMPARE(caption(widget), french);
    // Re-captioning must not lose the addresses.
    QCOMPARE(find<QLabel>(QStringLiteral("LblWiredIP"))->text(), QStringLiteral("127.0.0.1"));
    language->click();
    QCOMPARE(caption(widget), english);
}

void TestMainWindow::errorsCollapseInThePanel()
{
    start();
    auto *panel = find<ErrorPanel>(QStringLiteral("ErrorPanel"));
    const QString unreachable = QStringLiteral("Cannot connect to the sign at 127.0.0.1: Connection refused");
    // 500 identical reports followed by one other leave only two rows, the newest on top.
    for (int i = 0; i < 500; ++i)
        m_dm->errors().report(unreachable);
    m_dm->errors().report(QStringLiteral("The update file is empty"));
    QCOMPARE(panel->rowCount(), 2);
    QCOMPARE(panel->text(0), QStringLiteral("The update file is empty"));

    // Reporting the first fault again moves its row to the top and raises its count to 501,
    // without adding a row.
    m_dm->errors().report(unreachable);
    QCOMPARE(panel->rowCount(), 2);
    QCOMPARE(panel->text(0), unreachable);
    QCOMPARE(panel->count(0), 501);
    QCOMPARE(panel->count(1), 1);
    // Errors go to the panel only; no modal dialog may open.
    QVERIFY(!QApplication::activeModalWidget());

    // MaxRows + 20 distinct reports drop the oldest rows; if MaxRows were 50, 50 rows would remain
    // with "error 69" on top.
    for (int i = 0; i < ErrorPanel::MaxRows + 20; ++i)
        m_dm->errors().report(QStringLiteral("error %1").arg(i));
    QCOMPARE(panel->rowCount(), ErrorPanel::MaxRows);
    QCOMPARE(panel->text(0), QStringLiteral("error %1").arg(ErrorPanel::MaxRows + 19));
}

void TestMainWindow::errorListHoldsOneRowPerFaultInEitherLanguage()
{
    start();
    auto *panel = find<ErrorPanel>(QStringLiteral("ErrorPanel"));
    auto *list = find<QTreeWidget>(QStringLiteral("ErrorList"));
    // The fault is built on each call, so it reads the translation of IDS_4101 in the current
    // language.
    const auto fault = [] { return qtTrId("IDS_4101").arg(QStringLiteral("127.0.0.1:10001")).arg(2000); };
    const QString english = QStringLiteral("the sign at 127.0.0.1:10001 did not take the packet within 2000 ms");
    const QString french = QStringLiteral("le panneau 127.0.0.1:10001 n'a pas reçu le paquet en 2000 ms");
    m_dm->errors().report(fault());
    // Switching the language re-translates the row already listed.
    m_dm->localisation().setLanguage(InterfaceLanguage::French);
    QCOMPARE(panel->text(0), french);
    m_dm->errors().report(fault());
    // The French report is the same fault, so it joins the existing row with count 2.
    QCOMPARE(fault(), french);
    QCOMPARE(panel->rowCount(), 1);
    QCOMPARE(panel->count(0), 2);
    m_dm->localisation().setLanguage(InterfaceLanguage::English);
    QCOMPARE(panel->text(0), english);

    // The whole of a long error reads in the list: it wraps, and its tooltip holds it.
    const QString longError = QStringLiteral("a long error text ").repeated(20).trimmed();
    m_dm->errors().report(longError);
    QTreeWidgetItem *top = list->topLevelItem(0);
    QCOMPARE(top->toolTip(ErrorPanel::TextColumn), longError);
    // The row height settles only after layout, so it is retried; the long text must wrap over at
    // least three lines.
    QTRY_VERIFY(list->visualItemRect(top).height() >= 3 * list->fontMetrics().height());

    // Rows copy with the keyboard: the selected ones, time, count and text.
    list->setFocus();
    // Row 1 is the translated fault, since the long error is now on top.
    list->topLevelItem(1)->setSelected(true);
    QTest::keySequence(list, QKeySequence::Copy);
    // The copied row must be its time, count 2 and English text, separated by tabs, with nothing
    // more.
    const QString copied = QApplication::clipboard()->text();
    QVERIFY2(
        QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\t2\t") + QRegularExpression::escape(english) + u'$')
            .match(copied)
            .hasMatch(),
        qPrintable(copied));
}

// The sign's state in the status line and the title, in colour, as it changes with a sign on loopback.
void TestMainWindow::statusLineNamesEachSign_data()
{
    // Whether a second sign is configured, using the wired listener as its address.
    QTest::addColumn<bool>("second");
    QTest::newRow("one sign: the line as before") << false;
    QTest::newRow("two signs: one line each") << true;
}

void TestMainWindow::statusLineNamesEachSign()
{
    QFETCH(bool, second);
    // The wired sign's listener stands in for a second sign.
    start(QStringLiteral("Language=1\n")
          + (second ? QStringLiteral("Sign2 IP=127.0.0.1\nSign2 Port=%1\n").arg(m_wiredSign->port()) : QString()));
    auto *signs = find<QLabel>(QStringLiteral("StatusSigns"));
    QVERIFY(signs);
    // The per-sign line shows only when there is a second sign.
    QCOMPARE(signs->isHidden(), !second);
    // Builds the expected per-sign text: empty with one sign, otherwise one line per sign, both in
    // the same state.
    const auto lines = [&](const QString &state) {
        if (!second)
            return QString();
        return QStringLiteral("Sign 1 at 127.0.0.1:%1: %3\nSign 2 at 127.0.0.1:%2: %3")
            .arg(m_wifiSign->port())
            .arg(m_wiredSign->port())
            .arg(state);
    };
    QCOMPARE(signs->text(), lines(QStringLiteral("display off")));

    // The display must be on before a page can be sent.
    find<QCheckBox>(QStringLiteral("CbUseLED"))->click();
    m_dm->pageWriter().WriteStringFiles(QStringLiteral("## page .."), {QStringLiteral("PAGE")});
    // Sending runs asynchronously, so arrival is polled for up to ten seconds; the wired listener
    // gets a packet only when it is the second sign.
    QTRY_COMPARE_WITH_TIMEOUT(m_wifiSign->packets.size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_wiredSign->packets.size(), second ? 1 : 0, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(signs->text(), lines(QStringLiteral("sign answering")), 10000);
    QCOMPARE(find<QLabel>(QStringLiteral("StatusDisplay"))->text().startsWith(QStringLiteral("Sign answering")), true);
}

void TestMainWindow::signStateAtAGlance()
{
    start();
    auto *line = find<QLabel>(QStringLiteral("StatusDisplay"));
    const QString version = QStringLiteral("Lumenboard v ") + m_dm->state().versionText();
    // The window under a title bar holding its title, as a task bar would show it.
    const auto shot = [this](const char *state) {
        QDir().mkpath(TestSupport::buildPath(QStringLiteral("screenshots")));
        const bool french = m_dm->localisation().language() == InterfaceLanguage::French;
        // New texts re-lay the window out through posted events, level by level.
        for (int level = 0; level < 8; ++level)
            QCoreApplication::processEvents();
        const QPixmap client = m_window->grab();
        // A 24-pixel grey band above the client area holds the title text.
        QImage image(client.width(), client.height() + 24, QImage::Format_RGB32);
        image.fill(QColor(0xde, 0xde, 0xde));
        QPainter painter(&image);
        painter.drawText(QRect(8, 0, client.width() - 16, 24), Qt::AlignVCenter, m_window->windowTitle());
        painter.drawPixmap(0, 24, client);
        image.save(TestSupport::buildPath(
            QStringLiteral("screenshots/tst_mainwindow_sign_%1_%2.png")
                .arg(QLatin1String(state), french ? QStringLiteral("fr") : QStringLiteral("en"))));
    };
    // Shoots in English, then in French, returns the French status text, and switches back to
    // English for the next checks.
    const auto inBothLanguages = [&](const char *state) {
        shot(state);
        m_dm->localisation().setLanguage(InterfaceLanguage::French);
        shot(state);
        const QString french = line->text();
        m_dm->localisation().setLanguage(InterfaceLanguage::English);
        return french;
    };

    QCOMPARE(line->text(), QStringLiteral("Display off: nothing reaches the sign"));
    QCOMPARE(m_window->windowTitle(), version + QStringLiteral(" – display off"));
    // Each state has its own colour in the status line's style sheet: #a04800 off, #00701a
    // answering, #b00000 not answering.
    QVERIFY(line->styleSheet().contains(QStringLiteral("#a04800")));
    QCOMPARE(inBothLanguages("off"), QStringLiteral("Affichage désactivé : rien n'arrive au panneau"));

    find<QCheckBox>(QStringLiteral("CbUseLED"))->click();
    QCOMPARE(line->text(), QStringLiteral("Display on: nothing sent to the sign yet"));
    m_dm->pageWriter().WriteStringFiles(QStringLiteral("## page .."), {QStringLiteral("PAGE")});
    QTRY_VERIFY_WITH_TIMEOUT(line->text().startsWith(QStringLiteral("Sign answering: last packet delivered at ")),
                             10000);
    QCOMPARE(m_window->windowTitle(), version + QStringLiteral(" – sign answering"));
    QVERIFY(line->styleSheet().contains(QStringLiteral("#00701a")));
    QVERIFY(inBothLanguages("answering").startsWith(QStringLiteral("Le panneau répond : dernier paquet remis à ")));

    // With the wifi listener stopped, the next page cannot be delivered and the sign counts as not
    // answering with one lost packet.
    m_wifiSign->stop();
    m_dm->pageWriter().WriteStringFiles(QStringLiteral("## page .."), {QStringLiteral("LOST")});
    QTRY_VERIFY_WITH_TIMEOUT(line->text().startsWith(QStringLiteral("Sign not answering since ")), 10000);
    // The time the sign stopped answering, formatted as the status line and title show it.
    const QString since = m_dm->signStatus().since().toString(QStringLiteral("HH:mm:ss"));
    QCOMPARE(line->text(),
             QStringLiteral("Sign not answering since %1 (lost packets: 1): cannot send to the sign at 127.0.0.1:%2: "
                            "Connection refused")
                 .arg(since)
                 .arg(m_wifiSign->port()));
    QCOMPARE(m_window->windowTitle(), version + QStringLiteral(" – sign not answering since ") + since);
    QVERIFY(line->styleSheet().contains(QStringLiteral("#b00000")));
    // The console's "status" prints the same line.
    QVERIFY(Console(*m_dm, *m_controls).status().contains(line->text()));
    QVERIFY(inBothLanguages("not_answering")
                .startsWith(
                    QStringLiteral("Le panneau ne répond plus depuis %1 (paquets perdus : 1) : impossible d'envoyer "
                                   "au panneau 127.0.0.1:")
                        .arg(since)));
    QCOMPARE(m_window->windowTitle(), version + QStringLiteral(" – sign not answering since ") + since);
}

void TestMainWindow::initialisationShowsBusyAndProgress()
{
    start();
    // The shortest interval lets the twenty initialisation packets finish within the timeouts
    // below.
    find<QSpinBox>(QStringLiteral("SeInterval"))->setValue(MainControls::IntervalMin);
    auto *progress = find<QProgressBar>(QStringLiteral("InitialisationProgress"));
    QVERIFY(progress->isHidden());
    QVERIFY(!QApplication::overrideCursor());

    // The spies are attached before the click, so the first and last signals are both caught.
    QSignalSpy drained(&m_dm->signOutput(), &SignOutput::drained);
    QSignalSpy progressed(&m_dm->signOutput(), &SignOutput::progressed);
    find<QToolButton>(QStringLiteral("SpTBXItemInitialise"))->click();
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QVERIFY(!progress->isHidden());
    QCOMPARE(progress->value(), 0);
    // Initialise queues 20 commented items, matching the 20 steps of the bar.
    QCOMPARE(progress->maximum(), 20);
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() >= 5, 10000);

    QVERIFY(drained.wait(15000));
    // The last progress signal carries 20 of 20, after which the wait cursor and the bar are gone.
    QCOMPARE(progressed.last(), QVariantList({20, 20}));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(progress->isHidden());

    // An action that queues nothing leaves the cursor alone.
    QTest::mouseClick(find<QLabel>(QStringLiteral("LblLogo")), Qt::LeftButton);
    QVERIFY(!QApplication::overrideCursor());
}

// The first control squeezed below its size (a clipped caption, or one overlapping its neighbour), else "".
static QString squeezedControl(const QWidget *form)
{
    // Widgets are checked in findChildren order, and the first one that does not fit is named.
    for (const QWidget *widget : form->findChildren<QWidget *>()) {
        // Captions only: the unbounded spin edits would need room for ten digits they never show.
        const bool captioned
            = widget->inherits("QLabel") || widget->inherits("QAbstractButton") || widget->inherits("QGroupBox");
        // Hidden widgets and those without a caption are skipped.
        if (!widget->isVisible() || !captioned)
            continue;
        const QSize needed
            = widget->minimumSizeHint().expandedTo(qobject_cast<const QLabel *>(widget) ? widget->sizeHint() : QSize());
        // Too small in either dimension is enough to report, with the name, caption and both
        // sizes.
        if (widget->width() < needed.width() || widget->height() < needed.height())
            return QStringLiteral("%1 \"%2\": %3x%4 < %5x%6")
                .arg(widget->objectName(), caption(widget))
                .arg(widget->width())
                .arg(widget->height())
                .arg(needed.width())
                .arg(needed.height());
    }
    return {};
}

void TestMainWindow::controlsFitTheirAreaInBothLanguages()
{
    start();
    QDir().mkpath(TestSupport::buildPath(QStringLiteral("screenshots")));
    // The same layout checks run for both languages on the same window.
    for (const auto language : {InterfaceLanguage::English, InterfaceLanguage::French}) {
        m_dm->localisation().setLanguage(language);
        const QWidget *form = find<QWidget>(QStringLiteral("Options"));
        // New captions re-lay the window out through posted events, level by level.
        QTRY_COMPARE(squeezedControl(form), QString());
        // The toolbar's buttons must fit too, since their captions change with the language.
        QTRY_COMPARE(squeezedControl(m_window->findChild<QToolBar *>()), QString());
        // The options form keeps its fixed width, and toolbar plus form keep the fixed height,
        // whatever the captions.
        QCOMPARE(form->width(), TfrmMain::FormWidth);
        QCOMPARE(m_window->findChild<QToolBar *>()->height() + form->height(), TfrmMain::FormHeight);
        const QString name = language == InterfaceLanguage::English ? QStringLiteral("en") : QStringLiteral("fr");
        m_window->grab().save(TestSupport::buildPath(QStringLiteral("screenshots/tst_mainwindow_%1.png").arg(name)));
    }
}

// Builds a QApplication, since QtWidgets is included, and runs each private slot as a test.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
