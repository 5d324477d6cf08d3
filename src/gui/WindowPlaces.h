#pragma once

#include "WindowFrame.h"

#include <QObject>
#include <QTimer>

class ErrorReport;
class QWidget;
struct SharedState;

// The windows' places kept in the settings. At start a stored place that is off every screen (a corrupt
// value, another screen layout) gives way to the default place, with one report; the main window then opens
// where the operator left it, and its moves and resizes are stored once it stands still.
class WindowPlaces : public QObject
{
    Q_OBJECT

public:
    static constexpr int SettleMs = 250;

    WindowPlaces(QWidget &main, SharedState &state, ErrorReport &errors, QObject *parent = nullptr);

    // Checks where the board windows will open.
    void checkBoards(QSize designSize);
    // Shows the main window at its stored place, or in the middle of its screen.
    void showMain();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centreMain();
    void storeMain();

    QWidget &m_main;
    SharedState &m_state;
    ErrorReport &m_errors;
    WindowFrame m_frame;
    QTimer m_settle;
    bool m_shown = false;
};
