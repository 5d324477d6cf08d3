#pragma once

#include <QDate>
#include <QFile>
#include <QObject>
#include <QString>

class ErrorReport;
class SignStatus;
class UpdateFlow;
struct SharedState;

// What happened during a run, for whoever looks back after the competition: "Logs/Events_yyyy_mm_dd.log"
// in the data folder, one line per event with its date and time (start, stop, every error report, the
// display switched, the sign answering again, the recorder followed, each update loaded). Each line goes
// to the file of its own day. A line that cannot be written is reported once, until one is written again,
// and the program goes on.
class EventLog : public QObject
{
    Q_OBJECT

public:
    // Listens to the parts it tells of; nothing is written before start().
    EventLog(const SharedState &state, ErrorReport &errors, const SignStatus &sign, const UpdateFlow &updates);

    // The data folder is known: the start is the first line.
    void start();
    // The last line; the file is closed.
    void stop();
    void write(const QString &event);
    QString fileName(const QDate &day) const;

private:
    void fail(const QString &problem);

    const SharedState &m_state;
    ErrorReport &m_errors;
    const UpdateFlow &m_updates;
    QString m_folder; // empty until start()
    QFile m_file;
    QDate m_day; // of the open file
    bool m_failing = false;
};
