#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

// Says each kind of trouble at most once a minute: the first at once, the rest counted and summed up when
// the minute is over. An attack of thousands of connections costs a line a minute, not a line each.
class WarningGate : public QObject
{
public:
    explicit WarningGate(QObject *parent = nullptr);

    // cause: the text's id; text: what to say this time.
    void warn(const char *cause, const QString &text);

private:
    struct Cause
    {
        qint64 saidAt = 0; // ms on m_clock
        int held = 0; // since then
        QString last; // the latest held
    };

    void sumUp();

    QElapsedTimer m_clock;
    QTimer m_minute;
    QHash<QByteArray, Cause> m_causes;
};
