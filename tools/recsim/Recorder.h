#pragma once

#include "Scenario.h"
#include "UpdateFileBuilder.h"

#include <QByteArray>
#include <QTime>

// One simulated recorder: numbers its messages and words them as the scoreboard reads them.
class Recorder
{
public:
    explicit Recorder(const RecorderConfig &config)
        : m_config(config)
    {
    }

    QString host() const { return m_config.host; }
    QString letter() const { return m_config.letter; }

    UpdateContent updateContent(const ScenarioStep &step) const;
    // Field 4 is where the scoreboard fetches the update file from.
    QByteArray updateMessage(const QString &serverAddress, const QString &flag);
    // Fields 3 to 6: hour, minute, second of the next event's start, and its caption.
    QByteArray clockMessage(const QTime &start, const QString &caption);

private:
    RecorderConfig m_config;
    int m_sequence = 0;
};
