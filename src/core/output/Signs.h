#pragma once

#include "SignStatus.h"
#include "base/Settings.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class PacketLog;
class SignModel;
class SignOutput;
class SignSender;
class SignTransport;
struct SharedState;

// Every sign the pages go to: the first, addressed by the connection in use, and the further ones the settings
// file names. With one sign the output sends as it always has; with more, each gets its own sender, link, state
// and recovery, and the output fans every item out to them.
class Signs : public QObject
{
    Q_OBJECT

public:
    // One line of the console's "signs".
    struct Entry
    {
        int number;
        QString address;
        const SignStatus *status;
        QString lastError;
    };

    Signs(SharedState &state, PacketLog &log, const SignModel &model, QObject *parent = nullptr);
    ~Signs() override;

    // The first sign's parts are the output's own. Further signs come from the settings as they are now; each
    // of their links gives up on a packet after timeoutMs.
    void setUp(SignOutput &output, SignTransport &firstLink, SignStatus &firstStatus,
               const QList<Settings::SignAddress> &further, int timeoutMs);
    qsizetype count() const { return m_signs.size(); }
    QList<Entry> entries() const;
    // The most packets any sign still waits for beyond the queue (none with one sign).
    qsizetype packetsWaiting() const;

signals:
    // A sign's state, or its last error, changed.
    void changed();
    // A further sign's error, for the error report: the first sign's are the output's.
    void failed(const QString &error);

private:
    struct Sign;

    void add(std::unique_ptr<Sign> sign);

    SharedState &m_state;
    PacketLog &m_log;
    const SignModel &m_model;
    std::vector<std::unique_ptr<Sign>> m_signs;
};
