#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;
class SignStatus;
class Signs;
class UdpListener;
class UpdateFlow;
struct SharedState;

// What is true right now, below the window's controls: whether the sign answers, in colour, the
// sign's address in use, each sign's state when there are several, the recorder followed, the last update loaded, the
// datagrams ignored from senders that are not on the recorder list, and the initialisation's progress.
class StatusLine : public QFrame
{
    Q_OBJECT

public:
    StatusLine(const SharedState &state, const SignStatus &sign, const Signs &signs, const UdpListener &listener,
               const UpdateFlow &updates, QWidget *parent = nullptr);

    QProgressBar &progress() { return *m_progress; }
    void retranslate();

private:
    void refresh();
    void showSign();
    void showSigns();

    const SharedState &m_state;
    const SignStatus &m_sign;
    const Signs &m_signs;
    const UdpListener &m_listener;
    const UpdateFlow &m_updates;
    QLabel *m_display;
    QLabel *m_address;
    QLabel *m_signList;
    QLabel *m_host;
    QLabel *m_update;
    QLabel *m_refused;
    QProgressBar *m_progress;
};
