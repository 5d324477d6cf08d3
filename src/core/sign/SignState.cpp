/*
 * Applies decoded commands to an in-memory copy of the sign: files, selection, schedule, clock and
 * picture. It then derives the rows and colours on show from the selected text file. A packet's
 * commands are applied in order, so a memory configuration wipes the files written earlier in the
 * same packet, but not those written after it.
 */
#include "SignState.h"

namespace {

// Until text file A is written the sign runs its power-on file: string files A to J at full brightness.
TextFile powerOnTextFile()
{
    // Text files received from a packet keep written true; only this one is false.
    TextFile file;
    file.written = false;
    for (char label = 'A'; label <= 'J'; ++label)
        file.rows.append({QString(QLatin1Char(label)), QStringLiteral("FFFFFF")});
    return file;
}

} // namespace

SignState::SignState()
{
    clearFiles();
}

// Text file A is restored on every wipe, so after construction or a memory configuration it always
// exists. It calls string files A to J, which are then empty.
void SignState::clearFiles()
{
    m_stringFiles.clear();
    m_textFiles.clear();
    m_textFiles.insert(QStringLiteral("A"), powerOnTextFile());
}

void SignState::apply(const QList<SignCommand> &commands, const QStringList &notes, const QTime &now)
{
    // The last commands and notes describe only the most recent good packet; a rejected packet
    // goes through countError and leaves them as they were.
    m_lastCommands.clear();
    for (const SignCommand &command : commands) {
        apply(command, now);
        m_lastCommands.append(command.name);
    }
    m_lastNotes = notes;
    ++m_packets;
}

void SignState::countError(const QString &reason)
{
    m_lastError = reason;
    ++m_errors;
}

void SignState::apply(const SignCommand &command, const QTime &now)
{
    using Kind = SignCommand::Kind;
    switch (command.kind) {
    case Kind::WriteString:
        m_stringFiles.insert(command.label, command.data);
        break;
    case Kind::WriteText:
        m_textFiles.insert(command.label, command.textFile);
        break;
    case Kind::Select:
        m_selected = command.label;
        break;
    case Kind::Memory:
        // A new memory layout wipes the files, as on the real sign.
        m_memory = command.entries;
        // The entries are stored before the wipe, and clearFiles leaves the selection, the
        // schedule, the clock and the picture alone.
        clearFiles();
        break;
    case Kind::PictureMemory:
        m_pictureMemory = command.data;
        // A new picture memory drops the stored picture until one is written again.
        m_picture.reset();
        break;
    case Kind::RunDay:
        m_runDay = command.data;
        break;
    case Kind::DeleteRunTimes:
        m_runTimeDelete = command.data;
        // All run-time tables are dropped; the command's data is kept as received in
        // m_runTimeDelete.
        m_runTimes.clear();
        break;
    case Kind::RunTimeTable:
        m_runTimes.insert(command.label, command.data);
        break;
    case Kind::TimeOfDay:
        m_clock.setTimeOfDay(command.time, now);
        break;
    case Kind::TimeFormat:
        m_clock.setFormat24(command.format24);
        break;
    case Kind::WritePicture:
        m_picture = command.picture;
        break;
    }
}

const TextFile *SignState::shownTextFile() const
{
    const auto found = m_textFiles.constFind(m_selected);
    return found == m_textFiles.constEnd() ? nullptr : &found.value();
}

QStringList SignState::shownRows(const QTime &now) const
{
    QStringList rows;
    const TextFile *file = shownTextFile();
    // Nothing is shown when the selected file is missing or is a picture file. In every case the
    // result lines up index for index with rowColours.
    if (!file || file->kind != TextFile::Kind::Rows)
        return rows;
    for (const RowCall &row : file->rows)
        rows.append(row.show == RowCall::Clock ? m_clock.text(now) : m_stringFiles.value(row.show));
    return rows;
}

QStringList SignState::rowColours() const
{
    QStringList colours;
    const TextFile *file = shownTextFile();
    if (file && file->kind == TextFile::Kind::Rows) {
        for (const RowCall &row : file->rows)
            colours.append(row.colour);
    }
    return colours;
}
