#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;
class TDM;

// What is true right now, below the window's controls: whether the sign answers, in colour, the
// sign's address in use, the recorder followed, the last update loaded, the datagrams ignored from senders
// that are not on the recorder list, and the initialisation's progress.
class StatusLine : public QFrame
{
    Q_OBJECT

public:
    explicit StatusLine(TDM &dm, QWidget *parent = nullptr);

    QProgressBar &progress() { return *m_progress; }
    void retranslate();

private:
    void refresh();
    void showSign();

    TDM &m_dm;
    QLabel *m_display;
    QLabel *m_address;
    QLabel *m_host;
    QLabel *m_update;
    QLabel *m_refused;
    QProgressBar *m_progress;
};
