/*
 * Turns scenario steps into this recorder's update-file content and words its UPDATE and CLOCK
 * datagrams. Each message takes the next sequence number, so the first message sent carries 1.
 */
#include "Recorder.h"

UpdateContent Recorder::updateContent(const ScenarioStep &step) const
{
    return UpdateContent{m_config.letter, m_config.host, step.flag, step.columns, step.results};
}

QByteArray Recorder::updateMessage(const QString &serverAddress, const QString &flag)
{
    ++m_sequence;
    return QStringLiteral("UPDATE|%1|%2|%3|%4|^")
        .arg(QString::number(m_sequence), m_config.host, flag, serverAddress)
        .toUtf8();
}

QByteArray Recorder::clockMessage(const QTime &start, const QString &caption)
{
    ++m_sequence;
    // The start time fills three fields, so 09:05:30 is written as 09|05|30.
    return QStringLiteral("CLOCK|%1|%2|%3|%4|^")
        .arg(QString::number(m_sequence), m_config.host, start.toString(QStringLiteral("HH|mm|ss")), caption)
        .toUtf8();
}
