/*
 * SignState holds the sign's memory. apply feeds in decoded packets, countError records rejected
 * ones, and the const accessors let views read files, schedule, clock, picture and counters. The
 * memory fields change only through the private apply for one command.
 */
#pragma once

#include "SignClock.h"
#include "SignCommand.h"

#include <QMap>
#include <optional>

// What the sign holds in memory, and what it therefore shows.
class SignState
{
public:
    SignState();

    void apply(const QList<SignCommand> &commands, const QStringList &notes, const QTime &now);
    void countError(const QString &reason);

    const TextFile *shownTextFile() const; // null when the selected text file is not in memory
    QStringList shownRows(const QTime &now) const;
    QStringList rowColours() const;

    QString selected() const { return m_selected; }
    const QMap<QString, QString> &stringFiles() const { return m_stringFiles; }
    const QMap<QString, TextFile> &textFiles() const { return m_textFiles; }
    const QStringList &memory() const { return m_memory; }
    QString pictureMemory() const { return m_pictureMemory; }
    QString runDay() const { return m_runDay; }
    const QMap<QString, QString> &runTimes() const { return m_runTimes; }
    QString runTimeDelete() const { return m_runTimeDelete; }
    const SignClock &clock() const { return m_clock; }
    const std::optional<Picture> &picture() const { return m_picture; }
    int packets() const { return m_packets; }
    int errors() const { return m_errors; }
    const QStringList &lastCommands() const { return m_lastCommands; }
    const QStringList &lastNotes() const { return m_lastNotes; }
    QString lastError() const { return m_lastError; }

private:
    void apply(const SignCommand &command, const QTime &now);
    void clearFiles();

    QMap<QString, QString> m_stringFiles;
    QMap<QString, TextFile> m_textFiles;
    // Starts as "A", the text file that exists from construction. Only a select command changes
    // it; a memory configuration does not.
    QString m_selected = QStringLiteral("A");
    QStringList m_memory;
    QString m_pictureMemory;
    QString m_runDay;
    QMap<QString, QString> m_runTimes;
    QString m_runTimeDelete;
    SignClock m_clock;
    // Empty until a picture is written, and again after each picture-memory command.
    std::optional<Picture> m_picture;
    // packets counts applied packets and errors counts rejected ones; neither is ever reset.
    int m_packets = 0;
    int m_errors = 0;
    QStringList m_lastCommands;
    QStringList m_lastNotes;
    // Keeps the most recent rejection reason, even after later good packets.
    QString m_lastError;
};
