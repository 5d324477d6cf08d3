/*
 * Builds the main window: a toolbar, a fixed-size options form in three columns, an error panel
 * below the form, a sign mirror that takes the extra width, and a status line. Operator input on
 * each control is forwarded to MainControls. showState reads the values back from SharedState,
 * MainControls and StyleChoice and repaints the controls in ways that do not emit the signals
 * wired to MainControls, so a repaint never comes back as an edit. Exiting with work pending,
 * initialising, and a first use of the logo while a page is on the sign all go through
 * Confirmation before they act. The constructor's order matters: BusyFeedback needs the status
 * line, and the form needs BusyFeedback.
 */
#include "TfrmMain.h"

#include "BoardsMenu.h"
#include "BusyFeedback.h"
#include "ClickableLabel.h"
#include "Confirmation.h"
#include "ErrorPanel.h"
#include "LiveViewPanel.h"
#include "MainToolbar.h"
#include "PendingWork.h"
#include "ShellOpen.h"
#include "SignMirrorBox.h"
#include "StatusLine.h"
#include "TestPagePanel.h"
#include "app/Brightness.h"
#include "app/MainControls.h"
#include "app/StartOptions.h"
#include "app/StyleChoice.h"
#include "base/ErrorReport.h"
#include "base/Localisation.h"
#include "base/SharedState.h"
#include "output/SignStatus.h"
#include "pages/Board.h"
#include "sign/SignModel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>

namespace {

// Used only for the window's first size; after that the error panel takes whatever height the left
// column has spare.
constexpr int ErrorPanelHeight = 130;

// Texts are matched to buttons by id, so the list must follow the ids 0, 1, ... given when the
// buttons were added.
void setRadioTexts(const QButtonGroup *group, const QStringList &texts)
{
    for (int i = 0; i < texts.size(); ++i)
        group->button(i)->setText(texts.at(i));
}

void setToolTips(const QList<QWidget *> &widgets, const QString &tip)
{
    for (QWidget *widget : widgets)
        widget->setToolTip(tip);
}

// Checks the item without a click: -1 leaves none checked.
void checkRadio(QButtonGroup *group, int index)
{
    // Checking a button of an exclusive group unchecks the one checked before, so one call is
    // enough here.
    if (index >= 0 && group->button(index)) {
        group->button(index)->setChecked(true);
        return;
    }
    // An exclusive group will not let its checked button be cleared, so exclusivity is lifted
    // while all are cleared and restored afterwards; an index of -1, or one with no button, lands
    // here.
    group->setExclusive(false);
    for (QAbstractButton *button : group->buttons())
        button->setChecked(false);
    group->setExclusive(true);
}

void setSpin(QSpinBox *spin, int value)
{
    // setValue emits valueChanged, which is wired to MainControls' apply slots; the blocker keeps
    // a shown value from being sent back as an edit.
    const QSignalBlocker blocker(spin);
    spin->setValue(value);
}

void setBox(QCheckBox *box, bool checked)
{
    // The same guard as setSpin, covering the box's own signals while its state is set from
    // outside.
    const QSignalBlocker blocker(box);
    box->setChecked(checked);
}

} // namespace

TfrmMain::TfrmMain(const MainWindowParts &parts, QWidget *parent)
    : QMainWindow(parent)
    , m_parts(parts)
{
    setObjectName(QStringLiteral("frmMain"));
    m_toolbar = new MainToolbar(this);
    addToolBar(Qt::TopToolBarArea, m_toolbar);

    auto *central = new QWidget(this);
    m_status = new StatusLine(parts.state, parts.signStatus, parts.signs, parts.listener, parts.updates, central);
    // BusyFeedback uses the status line's progress(), and buildForm hands it to the test panel, so
    // it must be made between those two steps.
    m_busy = new BusyFeedback(parts.signOutput, m_status->progress(), this);
    m_errors = new ErrorPanel(parts.errors, central);
    QWidget *form = buildForm();
    form->setParent(central);
    // The toolbar's height comes off the form's, so toolbar and form together take FormHeight when
    // the toolbar has its hinted height.
    form->setFixedSize(FormWidth, FormHeight - m_toolbar->sizeHint().height());
    m_mirror = new SignMirrorBox(parts.signModel, parts.state, central);
    // The options keep their size; the sign mirror takes what the window gains.
    auto *left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(form);
    left->addWidget(m_errors, 1);
    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 4, 0);
    body->setSpacing(0);
    body->addLayout(left);
    body->addWidget(m_mirror, 1);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(body, 1);
    layout->addWidget(m_status);
    setCentralWidget(central);

    connect(m_toolbar->SpTBXItemQuit, &QToolButton::clicked, this, &TfrmMain::close);
    connect(m_toolbar->SpTBXItemInitialise, &QToolButton::clicked, this, &TfrmMain::confirmInitialise);
    connect(m_toolbar->SpTBXItemScoreboard, &QToolButton::clicked, this, &TfrmMain::raiseScoreboard);
    connect(m_toolbar->SpTBXItemHosts, &QToolButton::clicked, this, &TfrmMain::hostsRequested);
    // The core's toggle re-captions every window through Localisation::languageChanged.
    connect(m_toolbar->SpTBXItemLanguage, &QToolButton::clicked, &m_parts.controls, &MainControls::toggleLanguage);
    connect(m_toolbar->SpTBXItemHelp, &QToolButton::clicked, this, &TfrmMain::openHelp);
    // The Boards button opens this menu; a chosen board goes to openBoard.
    m_boardsMenu = new BoardsMenu(parts.boards, this);
    m_toolbar->SpTBXItemBoards->setMenu(m_boardsMenu);
    connect(m_boardsMenu, &BoardsMenu::boardChosen, this, &TfrmMain::openBoard);

    m_confirmation = new Confirmation(*this);
    // closeEvent asks PendingWork whether anything is pending and shows its description in the
    // exit question.
    m_pending = new PendingWork(parts.outputQueue, parts.signOutput, parts.state, this);
    // The count in the question follows the queue as it drains.
    connect(m_pending, &PendingWork::changed, this, [this] {
        // m_exitQuestion stays null until the first question is shown, and a box already closed is
        // left alone.
        if (m_exitQuestion && m_exitQuestion->isVisible())
            m_exitQuestion->setInformativeText(m_pending->describe());
    });

    // The state tells every change, whoever made it: an update, a configuration message, the console.
    connect(&parts.state, &SharedState::changed, this, &TfrmMain::showState);
    connect(&m_parts.controls, &MainControls::changed, this, &TfrmMain::showState);
    connect(&parts.styleChoice, &StyleChoice::indexChanged, this, &TfrmMain::showState);
    connect(&parts.styleChoice, &StyleChoice::enabledChanged, this, &TfrmMain::showState);
    connect(&parts.signStatus, &SignStatus::changed, this, &TfrmMain::showTitle);
    connect(&parts.localisation, &Localisation::languageChanged, this, [this] {
        retranslate();
        showTitle();
        // Re-captioning gives the address labels their design captions back.
        showAddresses();
    });

    retranslate();
    showTitle();
    // Stored settings are applied after the captions and before the first showState, so the window
    // first shows the stored values.
    m_parts.controls.applyStoredSettings();
    showState();
    // The width is the form plus the mirror; the height is the form, the error panel's first
    // height and the status line.
    resize(FormWidth + MirrorWidth, FormHeight + ErrorPanelHeight + m_status->sizeHint().height());
    // Centred after the resize, so the final size is the one placed in the middle of the screen.
    centre();
    orderTabs();
}

void TfrmMain::orderTabs()
{
    QList<QWidget *> chain;
    // Only direct children whose names start with SpTBX join the chain, in the order findChildren
    // returns them.
    for (QToolButton *button : m_toolbar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        if (button->objectName().startsWith(QLatin1String("SpTBX")))
            chain.append(button);
    }
    // Depth first, as the columns were built: top to bottom, left to right.
    for (QWidget *area : {findChild<QWidget *>(QStringLiteral("Options")), static_cast<QWidget *>(m_errors)}) {
        for (QWidget *widget : area->findChildren<QWidget *>()) {
            if (widget->focusPolicy() & Qt::TabFocus)
                chain.append(widget);
        }
    }
    // Linking each widget to the next makes Tab walk the toolbar, then the options form, then the
    // error panel.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

QWidget *TfrmMain::buildForm()
{
    // Made without a parent; the constructor reparents it to the central widget and fixes its
    // size.
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("Options"));
    auto *layout = new QHBoxLayout(form);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    // No alignment flags: a column's minimum then reaches the window, which grows rather than clip a caption.
    layout->addWidget(buildLeftColumn());
    layout->addWidget(buildMiddleColumn());
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    // The right column's stretch gives it the form's spare width, and the panel's stretch gives it
    // the spare height above the live view.
    Panel1 = new TestPagePanel(m_parts.controls, *m_busy, form);
    right->addWidget(Panel1, 1);
    m_liveView = new LiveViewPanel(m_parts.options.webPort, m_parts.state, form);
    right->addWidget(m_liveView);
    layout->addLayout(right, 1);
    return form;
}

QWidget *TfrmMain::buildLeftColumn()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    // radioGroup fills m_style through its reference parameter; the ids follow item order, so the
    // clicked id reaches setStyle as the style's index.
    RgpStyle = radioGroup("RgpStyle", m_style, StyleChoice::ItemCount);
    connect(m_style, &QButtonGroup::idClicked, &m_parts.controls, &MainControls::setStyle);
    layout->addWidget(RgpStyle);

    RgPort = new QGroupBox;
    RgPort->setObjectName(QStringLiteral("RgPort"));
    m_port = new QButtonGroup(RgPort);
    auto *port = new QGridLayout(RgPort);
    port->setContentsMargins(6, 2, 6, 4);
    port->setVerticalSpacing(2);
    LblWifiIP = label("LblWifiIP");
    LblWiredIP = label("LblWiredIP");
    LblLocalIP = label("LblLocalIP");
    // Radio 0 sits beside LblWifiIP and radio 1 beside LblWiredIP; LblLocalIP takes the third row
    // across both columns.
    for (int i : {0, 1}) {
        auto *radio = new QRadioButton;
        radio->setObjectName(QStringLiteral("RgPort_%1").arg(i));
        m_port->addButton(radio, i);
        port->addWidget(radio, i, 0);
        port->addWidget(i == 0 ? LblWifiIP : LblWiredIP, i, 1);
    }
    port->addWidget(LblLocalIP, 2, 0, 1, 2);
    connect(m_port, &QButtonGroup::idClicked, &m_parts.controls, &MainControls::setPortIndex);
    layout->addWidget(RgPort);

    auto *half = new QHBoxLayout;
    m_halfLabel = label();
    EdtHalf = new QLineEdit;
    EdtHalf->setObjectName(QStringLiteral("EdtHalf"));
    EdtHalf->setFixedWidth(36);
    // The filter lets eventFilter select the whole text on focus or click.
    EdtHalf->installEventFilter(this);
    // textEdited fires only for the operator's typing, not for setText, so showState writing the
    // stored text does not send it back.
    connect(EdtHalf, &QLineEdit::textEdited, &m_parts.controls, &MainControls::editHalf);
    half->addWidget(m_halfLabel);
    half->addWidget(EdtHalf);
    half->addStretch();
    layout->addLayout(half);

    CbLogo = new QCheckBox;
    CbLogo->setObjectName(QStringLiteral("CbLogo"));
    // clicked fires only for the operator, not for setBox, so showState's repaint never reaches
    // confirmUseLogo.
    connect(CbLogo, &QCheckBox::clicked, this, &TfrmMain::confirmUseLogo);
    CbUseLED = new QCheckBox;
    CbUseLED->setObjectName(QStringLiteral("CbUseLED"));
    connect(CbUseLED, &QCheckBox::clicked, &m_parts.controls, &MainControls::setUseDisplay);
    layout->addWidget(CbLogo);
    layout->addWidget(CbUseLED);

    auto *pacing = new QGridLayout;
    pacing->setVerticalSpacing(2);
    // The interval moves in steps of 50 with the arrows, while memory and text file move by 1;
    // each range comes from MainControls.
    SeInterval = spinEdit("SeInterval", MainControls::IntervalMin, MainControls::IntervalMax, 50);
    SeMemory = spinEdit("SeMemory", MainControls::MemoryMin, MainControls::MemoryMax, 1);
    SeTextFile = spinEdit("SeTextFile", MainControls::TextFileMin, MainControls::TextFileMax, 1);
    connect(SeInterval, &QSpinBox::valueChanged, &m_parts.controls, &MainControls::applyInterval);
    connect(SeMemory, &QSpinBox::valueChanged, &m_parts.controls, &MainControls::applyMemory);
    connect(SeTextFile, &QSpinBox::valueChanged, &m_parts.controls, &MainControls::applyTextFile);
    m_intervalLabel = label();
    m_memoryLabel = label();
    m_textFileLabel = label();
    m_intervalHint = new QLabel(QStringLiteral("(100)"));
    m_memoryHint = new QLabel(QStringLiteral("(9)"));
    m_textFileHint = new QLabel(QStringLiteral("(4)"));
    const QList<std::tuple<QLabel *, QSpinBox *, QLabel *>> rows{{m_intervalLabel, SeInterval, m_intervalHint},
                                                                 {m_memoryLabel, SeMemory, m_memoryHint},
                                                                 {m_textFileLabel, SeTextFile, m_textFileHint}};
    // One grid row per tuple: the caption in column 0, the spin box in column 1 and its hint in
    // column 2.
    for (int row = 0; row < rows.size(); ++row) {
        const auto &[caption, spin, hint] = rows.at(row);
        pacing->addWidget(caption, row, 0);
        pacing->addWidget(spin, row, 1);
        pacing->addWidget(hint, row, 2);
    }
    // The empty column 3 takes the spare width, which keeps the three rows packed at the left.
    pacing->setColumnStretch(3, 1);
    layout->addLayout(pacing);

    CbLogging = new QCheckBox;
    CbLogging->setObjectName(QStringLiteral("CbLogging"));
    connect(CbLogging, &QCheckBox::clicked, &m_parts.controls, &MainControls::setLogging);
    // Styled as a link; a click opens the log folder.
    LblShowLog = new ClickableLabel(QStringLiteral("LblShowLog"));
    LblShowLog->setStyleSheet(QStringLiteral("color: #0000ee; text-decoration: underline;"));
    connect(LblShowLog, &ClickableLabel::clicked, this, &TfrmMain::openLogFolder);
    layout->addWidget(CbLogging);
    layout->addWidget(LblShowLog);
    layout->addStretch();
    return column;
}

QWidget *TfrmMain::buildMiddleColumn()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    RgBrightness = radioGroup("RgBrightness", m_brightness, Brightness::Levels);
    // Connected before the lambda below: Qt calls the slots of one signal in the order they were
    // connected.
    connect(m_brightness, &QButtonGroup::idClicked, &m_parts.controls, &MainControls::setBrightness);
    // After the level's text files are queued: the cursor follows them.
    connect(m_brightness, &QButtonGroup::idClicked, this, [this] { m_busy->afterAction(); });
    layout->addWidget(RgBrightness);

    RgFont = radioGroup("RgFont", m_font, 2);
    // Ids 0 and 1 carry the sizes 5 and 7; showState checks the one at MainControls' fontIndex.
    setRadioTexts(m_font, {QStringLiteral("5"), QStringLiteral("7")});
    // It only shows the stored size: the operator cannot change it.
    RgFont->setEnabled(false);
    layout->addWidget(RgFont);

    auto *size = new QGridLayout;
    size->setVerticalSpacing(2);
    m_rowsLabel = label();
    m_charsLabel = label();
    // No bounds: whatever the operator types is copied as it is.
    SeRows = spinEdit("SeRows", INT_MIN, INT_MAX, 1);
    SeChars = spinEdit("SeChars", INT_MIN, INT_MAX, 1);
    connect(SeRows, &QSpinBox::valueChanged, &m_parts.controls, &MainControls::applyRows);
    connect(SeChars, &QSpinBox::valueChanged, &m_parts.controls, &MainControls::applyChars);
    size->addWidget(m_rowsLabel, 0, 0);
    size->addWidget(SeRows, 0, 1);
    size->addWidget(m_charsLabel, 1, 0);
    size->addWidget(SeChars, 1, 1);
    layout->addLayout(size);
    layout->addStretch();
    return column;
}

// Creates the box and a QButtonGroup owned by it, and hands the group back through buttons; each
// radio gets id i and the name name_i, so RgFont with 2 items yields RgFont_0 and RgFont_1.
QGroupBox *TfrmMain::radioGroup(const char *name, QButtonGroup *&buttons, int items)
{
    auto *group = new QGroupBox;
    group->setObjectName(QLatin1String(name));
    buttons = new QButtonGroup(group);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->setSpacing(1);
    for (int i = 0; i < items; ++i) {
        auto *radio = new QRadioButton;
        radio->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        buttons->addButton(radio, i);
        layout->addWidget(radio);
    }
    return group;
}

QSpinBox *TfrmMain::spinEdit(const char *name, int minimum, int maximum, int step)
{
    auto *spin = new QSpinBox;
    spin->setObjectName(QLatin1String(name));
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setMaximumWidth(62);
    return spin;
}

QLabel *TfrmMain::label(const char *name)
{
    auto *label = new QLabel;
    // Captions that are set only in retranslate are made without a name.
    if (name)
        label->setObjectName(QLatin1String(name));
    return label;
}

void TfrmMain::centre()
{
    if (const QScreen *screen = this->screen()) {
        // A rect of the window's size at the origin is centred on the available area, and its
        // top-left is used. For example, an available area of 1920×1040 at 0,0 and a 1000×700
        // window give a centre of (959, 519) and a move to (460, 170). With no screen, the window
        // stays where it is.
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TfrmMain::retranslate()
{
    m_toolbar->retranslate();
    //% "ScoreBoard Style"
    RgpStyle->setTitle(qtTrId("IDS_3500"));
    //% "One event"
    const QString oneEvent = qtTrId("IDS_3501");
    //% "Circuit event"
    const QString circuitEvent = qtTrId("IDS_3502");
    //% "Dual events"
    const QString dualEvents = qtTrId("IDS_3503");
    // The order must match the style ids: 0 one event, 1 circuit event, 2 dual events.
    setRadioTexts(m_style, {oneEvent, circuitEvent, dualEvents});
    //% "Brightness"
    RgBrightness->setTitle(qtTrId("IDS_3504"));
    const QString step = QStringLiteral("-");
    //% "High"
    const QString high = qtTrId("IDS_3505");
    //% "Low"
    const QString low = qtTrId("IDS_3506");
    // Id 0 is High and the last id is Low, with a dash on each one between; the tooltip below
    // counts from 1, so button 0 reads level 1 of Brightness::Levels.
    setRadioTexts(m_brightness, {high, step, step, step, step, low});
    // The design's captions leave the middle levels unnamed; the tooltip gives each its number.
    for (int level = 0; level < Brightness::Levels; ++level) {
        //% "Brightness level %1 of %2"
        m_brightness->button(level)->setToolTip(qtTrId("IDS_4415").arg(level + 1).arg(Brightness::Levels));
    }
    //% "TCP connection"
    RgPort->setTitle(qtTrId("IDS_3507"));
    setRadioTexts(m_port, {MainControls::portCaption(0), MainControls::portCaption(1)});
    //% "Font size"
    RgFont->setTitle(qtTrId("IDS_3509"));
    //% "Half character"
    m_halfLabel->setText(qtTrId("IDS_3510"));
    //% "Rows"
    m_rowsLabel->setText(qtTrId("IDS_3511"));
    //% "Characters"
    m_charsLabel->setText(qtTrId("IDS_3512"));
    //% "Use logo"
    CbLogo->setText(qtTrId("IDS_3513"));
    //% "Use the Display"
    CbUseLED->setText(qtTrId("IDS_3514"));
    //% "Interval"
    m_intervalLabel->setText(qtTrId("IDS_3515"));
    //% "Memory"
    m_memoryLabel->setText(qtTrId("IDS_3516"));
    //% "Text file"
    m_textFileLabel->setText(qtTrId("IDS_3517"));
    //% "Time between two packets to the sign: %1 to %2 ms, in steps of 50 with the arrows. (100) is the "
    //% "shortest."
    const QString intervalTip = qtTrId("IDS_4416").arg(MainControls::IntervalMin).arg(MainControls::IntervalMax);
    // The row's caption, spin box and hint share one tooltip, so hovering over any part of the row
    // shows it.
    setToolTips({m_intervalLabel, SeInterval, m_intervalHint}, intervalTip);
    //% "Intervals left free while the sign lays out its memory during initialisation: %1 to %2. (9) is the "
    //% "value each start uses."
    const QString memoryTip = qtTrId("IDS_4417").arg(MainControls::MemoryMin).arg(MainControls::MemoryMax);
    setToolTips({m_memoryLabel, SeMemory, m_memoryHint}, memoryTip);
    //% "Intervals left free after each text file or picture written to the sign: %1 to %2. (4) is the value "
    //% "each start uses."
    const QString textFileTip = qtTrId("IDS_4418").arg(MainControls::TextFileMin).arg(MainControls::TextFileMax);
    setToolTips({m_textFileLabel, SeTextFile, m_textFileHint}, textFileTip);
    //% "Use Logging"
    CbLogging->setText(qtTrId("IDS_3518"));
    //% "Open Log folder"
    LblShowLog->setText(qtTrId("IDS_3519"));
    // The address labels' design captions, until showAddresses fills them.
    LblWifiIP->setText(QStringLiteral("-"));
    LblWiredIP->setText(QStringLiteral("-"));
    //% "Local IP : "
    LblLocalIP->setText(qtTrId("IDS_3508"));
    // Each child panel has its own retranslate, called from here so that one language change
    // re-captions the whole window.
    Panel1->retranslate();
    m_liveView->retranslate();
    m_errors->retranslate();
    m_status->retranslate();
    m_mirror->retranslate();
    m_boardsMenu->retranslate();
}

void TfrmMain::showTitle()
{
    // The sign's state in the title too: the operator watches the task bar.
    setWindowTitle(QStringLiteral("Lumenboard v ") + m_parts.state.versionText() + QStringLiteral(" – ")
                   + m_parts.signStatus.summary());
}

void TfrmMain::showEvent(QShowEvent *event)
{
    // Focus is set only when nothing has it yet, and only to the checked style button; with no
    // style checked, focus is left alone.
    QMainWindow::showEvent(event);
    // Not the toolbar's first button, Exit: a stray Space or Enter there would end the program.
    if (!focusWidget()) {
        if (QAbstractButton *style = m_style->checkedButton())
            style->setFocus(Qt::OtherFocusReason);
    }
    // The addresses are read again on every show, not only at start-up.
    showAddresses();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // The second close(), from the confirmation callback below, passes here because
    // m_exitConfirmed is then set.
    if (m_exitConfirmed || !m_pending->any()) {
        event->accept();
        return;
    }
    // Ignored at first; the window closes only from the callback once the operator confirms.
    event->ignore();
    //% "Exit Lumenboard?"
    const QString question = qtTrId("IDS_4405");
    //% "Exit"
    const bool asked = m_confirmation->ask(question, m_pending->describe(), qtTrId("IDS_3520"), [this] {
        m_exitConfirmed = true;
        close();
    });
    // Kept only when a box was shown, so the PendingWork handler can update that box's text.
    if (asked)
        m_exitQuestion = m_confirmation->box();
}

void TfrmMain::showAddresses()
{
    const SharedState &s = m_parts.state;
    // The two port labels show the stored addresses from settings; the local label puts the same
    // caption that retranslate gives it in front of the local IP.
    LblWifiIP->setText(s.settings().WifiIP);
    LblWiredIP->setText(s.settings().WiredIP);
    //% "Local IP : "
    LblLocalIP->setText(qtTrId("IDS_3508") + s.localIP());
}

void TfrmMain::showState()
{
    const SharedState &s = m_parts.state;
    // An index of -1 clears the group instead of checking a button.
    checkRadio(m_style, m_parts.styleChoice.index());
    RgpStyle->setEnabled(m_parts.styleChoice.isEnabled());
    checkRadio(m_brightness, m_parts.controls.brightness().index());
    checkRadio(m_port, m_parts.controls.portIndex());
    checkRadio(m_font, m_parts.controls.fontIndex());
    // Only when it differs, so the operator's cursor stays where it is while typing.
    if (EdtHalf->text() != m_parts.controls.halfText())
        EdtHalf->setText(m_parts.controls.halfText());
    // Each setter blocks the control's signals, so these values are not written back through
    // MainControls.
    setSpin(SeRows, s.displayRows());
    setSpin(SeChars, s.displayCharacters());
    setSpin(SeInterval, s.outputInterval());
    setSpin(SeMemory, s.memorySetting());
    setSpin(SeTextFile, s.textFileSetting());
    setBox(CbLogo, s.useLogo());
    setBox(CbUseLED, s.useDisplay());
    setBox(CbLogging, s.loggingOn());
    // Panel1 also refreshes itself on MainControls::changed; calling it here covers the
    // SharedState and StyleChoice changes too.
    Panel1->refresh();
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Both a focus change and a mouse release select the text; the base filter decides whether the
    // event is consumed, so selecting does not stop it.
    if (watched == EdtHalf && (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease))
        selectHalf();
    return QMainWindow::eventFilter(watched, event);
}

bool TfrmMain::pageOnSign() const
{
    const SignState &sign = m_parts.signModel.state();
    const TextFile *shown = sign.shownTextFile();
    // When a picture file is shown, only a loaded picture counts as a page, and the rows are not
    // looked at.
    if (shown && shown->kind == TextFile::Kind::Picture)
        return sign.picture().has_value();
    // Otherwise any row with non-blank text counts; rows of spaces alone, or no rows, mean the
    // sign is empty.
    for (const QString &row : m_parts.signModel.rows()) {
        if (!row.trimmed().isEmpty())
            return true;
    }
    return false;
}

void TfrmMain::confirmInitialise()
{
    const auto initialise = [this] {
        m_parts.controls.initialiseSign();
        m_busy->afterAction(true);
    };
    // An empty sign is initialised without asking.
    if (!pageOnSign()) {
        initialise();
        return;
    }
    //% "Initialise the sign?"
    const QString question = qtTrId("IDS_4411");
    //% "A page is on the sign. Initialising replaces it and lays out the sign's memory again: the sign shows its "
    //% "opening text until the next page."
    const QString details = qtTrId("IDS_4412");
    //% "Initialise"
    m_confirmation->ask(question, details, qtTrId("IDS_3521"), initialise);
}

void TfrmMain::raiseScoreboard()
{
    m_parts.controls.showScoreboard();
    // The scoreboard is shown through MainControls first; boardRequested goes out only if the
    // current style has a board and that board is open.
    if (Board *board = m_parts.styleChoice.boardForStyle(m_parts.state.boardStyle()); board && board->isOpen())
        emit boardRequested(*board);
}

void TfrmMain::openBoard(Board &board)
{
    m_parts.controls.openBoard(board);
    // boardRequested goes out only if MainControls::openBoard left the board open.
    if (board.isOpen())
        emit boardRequested(board);
}

void TfrmMain::openHelp()
{
    //% "Help"
    ShellOpen::open(m_parts.errors, qtTrId("IDS_3525"), m_parts.state.helpProgram());
}

void TfrmMain::selectHalf()
{
    // After the click has placed the cursor, so typing replaces the whole sign.
    QTimer::singleShot(0, EdtHalf, &QLineEdit::selectAll);
}

void TfrmMain::confirmUseLogo(bool checked)
{
    // Read before setUseLogo runs, so apply can tell whether this call is the one that initialised
    // the logo, and only then report the action to BusyFeedback.
    const bool initialised = m_parts.state.logoInitialised();
    const auto apply = [this, checked, initialised] {
        m_parts.controls.setUseLogo(checked);
        if (!initialised && m_parts.state.logoInitialised())
            m_busy->afterAction(true);
    };
    // The logo's first use initialises the sign: the same question as the Initialise button's.
    if (!checked || initialised || !pageOnSign()) {
        // Unchecking, a logo already initialised, or an empty sign needs no question.
        apply();
        return;
    }
    // The click has already checked the box; it is cleared until the operator confirms, so
    // declining leaves it unchecked.
    setBox(CbLogo, false);
    // The same question and details as confirmInitialise, with Use logo as the button.
    const QString question = qtTrId("IDS_4411");
    const QString details = qtTrId("IDS_4412");
    //% "Use logo"
    m_confirmation->ask(question, details, qtTrId("IDS_3513"), [this, apply] {
        // The box is checked again with its signals blocked before the setting is applied.
        setBox(CbLogo, true);
        apply();
    });
}

// Logs is appended to dataFolder directly, with no separator added here.
void TfrmMain::openLogFolder()
{
    //% "Open Log folder"
    ShellOpen::open(m_parts.errors, qtTrId("IDS_3519"), m_parts.state.dataFolder() + QStringLiteral("Logs"));
}
