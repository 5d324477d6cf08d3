#pragma once

#include "app/MainWindowParts.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

class Board;
class BoardsMenu;
class BusyFeedback;
class ClickableLabel;
class Confirmation;
class ErrorPanel;
class LiveViewPanel;
class MainControls;
class MainToolbar;
class PendingWork;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class SignMirrorBox;
class StatusLine;
class TestPagePanel;

// The operator's main window: the display options, the toolbar and the test pages over MainControls,
// with the errors and the status line below them.
class TfrmMain : public QMainWindow
{
    Q_OBJECT

public:
    // The area of the options, toolbar included; the error panel and the status line come below it.
    static constexpr int FormWidth = 561, FormHeight = 489;
    // The sign mirror's column beside them, at the size the window opens with.
    static constexpr int MirrorWidth = 400;

    // Puts the stored settings into the controls; created hidden.
    explicit TfrmMain(const MainWindowParts &parts, QWidget *parent = nullptr);

    LiveViewPanel &liveView() const { return *m_liveView; }

    // The question open before an exit or an initialisation, if any.
    Confirmation &confirmation() const { return *m_confirmation; }

signals:
    void hostsRequested(); // the Hosts button: the assembly shows TfrmHosts modally
    // The operator asked for this board (the Scoreboard button, the Boards menu): its window comes to the front.
    void boardRequested(Board &board);

protected:
    void showEvent(QShowEvent *event) override;
    // Closing while pages still wait for the sign, or while an update is loaded, asks first.
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The operations that wipe the page on the sign ask first; the other controls call MainControls directly.
    void confirmInitialise();
    void confirmUseLogo(bool checked);
    // The Scoreboard button: the style's board, then its window comes to the front.
    void raiseScoreboard();
    void openHelp();
    void openLogFolder();
    // Entering the half-character edit selects its sign, so typing replaces it.
    void selectHalf();
    void showTitle();
    void showAddresses();
    void retranslate();
    // The Boards menu's choice.
    void openBoard(Board &board);
    // Whether the sign shows something that an initialisation would wipe.
    bool pageOnSign() const;
    // Tab goes through the toolbar, then the options as they are laid out, then the errors; the keyboard
    // starts on the style group, where Space and Enter change nothing.
    void orderTabs();
    // Every control shows the state's value; setting them from here calls no handler.
    void showState();

    QWidget *buildForm();
    QWidget *buildLeftColumn();
    QWidget *buildMiddleColumn();
    QGroupBox *radioGroup(const char *name, QButtonGroup *&buttons, int items);
    QSpinBox *spinEdit(const char *name, int minimum, int maximum, int step);
    QLabel *label(const char *name = nullptr);
    void centre();

    const MainWindowParts m_parts; // a copy: the references, not the list they came in
    MainToolbar *m_toolbar = nullptr;
    QGroupBox *RgpStyle = nullptr;
    QButtonGroup *m_style = nullptr;
    QGroupBox *RgBrightness = nullptr;
    QButtonGroup *m_brightness = nullptr;
    QGroupBox *RgPort = nullptr;
    QButtonGroup *m_port = nullptr;
    QLabel *LblWifiIP = nullptr;
    QLabel *LblWiredIP = nullptr;
    QLabel *LblLocalIP = nullptr;
    QGroupBox *RgFont = nullptr;
    QButtonGroup *m_font = nullptr;
    QLabel *m_halfLabel = nullptr;
    QLineEdit *EdtHalf = nullptr;
    QLabel *m_rowsLabel = nullptr;
    QSpinBox *SeRows = nullptr;
    QLabel *m_charsLabel = nullptr;
    QSpinBox *SeChars = nullptr;
    QCheckBox *CbLogo = nullptr;
    QCheckBox *CbUseLED = nullptr;
    QLabel *m_intervalLabel = nullptr;
    QSpinBox *SeInterval = nullptr;
    QLabel *m_memoryLabel = nullptr;
    QSpinBox *SeMemory = nullptr;
    QLabel *m_textFileLabel = nullptr;
    QSpinBox *SeTextFile = nullptr;
    // The design's figures in brackets beside the three pacing fields.
    QLabel *m_intervalHint = nullptr;
    QLabel *m_memoryHint = nullptr;
    QLabel *m_textFileHint = nullptr;
    QCheckBox *CbLogging = nullptr;
    ClickableLabel *LblShowLog = nullptr;
    StatusLine *m_status = nullptr;
    BusyFeedback *m_busy = nullptr;
    TestPagePanel *Panel1 = nullptr;
    LiveViewPanel *m_liveView = nullptr;
    ErrorPanel *m_errors = nullptr;
    SignMirrorBox *m_mirror = nullptr;
    BoardsMenu *m_boardsMenu = nullptr;
    Confirmation *m_confirmation = nullptr;
    PendingWork *m_pending = nullptr;
    bool m_exitConfirmed = false;
    // The exit question while it stands open: its count follows the queue.
    QPointer<QMessageBox> m_exitQuestion;
};
