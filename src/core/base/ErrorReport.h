#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

// Where errors reach the operator: never a blocking box. The same error repeated within a short
// time is reported once; its next report says how often it came meanwhile.
class ErrorReport : public QObject
{
    Q_OBJECT

public:
    explicit ErrorReport(int quietMs = 10000, QObject *parent = nullptr);

    void report(const QString &error);

signals:
    void reported(const QString &text);
    // Every report, collapsed or not: a view that keeps its own repeat counts.
    void occurred(const QString &error);

private:
    struct Seen
    {
        QElapsedTimer since;
        int suppressed = 0;
    };
    int m_quietMs;
    QHash<QString, Seen> m_seen;
};
