/*
 * Opens, appends to and reopens the packet log file. open() closes any file already open and
 * throws when the new one cannot be opened. writeLine() handles problems itself: it reopens a file
 * that a failed write closed, or one that is no longer the file at its path. It reports each run
 * of problems once through fail(), which stays quiet until a line is written again.
 */
#include "PacketLog.h"

#include "base/LumenError.h"

#include <QDir>
#include <QFileInfo>
#include <sys/stat.h>

void PacketLog::open(const QString &fileName)
{
    close();
    m_file.setFileName(fileName);
    const QString problem = openFile();
    if (!problem.isEmpty())
        throw LumenError(problem);
    m_open = true;
    m_failing = false;
}

QString PacketLog::openFile()
{
    // The folder too may have gone while the program runs.
    QDir().mkpath(QFileInfo(m_file.fileName()).absolutePath());
    const bool existed = m_file.exists();
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        //% "Cannot open the log \"%1\": %2"
        return qtTrId("IDS_3151").arg(m_file.fileName(), m_file.errorString());
    }
    // The byte-order mark goes only into a new or empty file, so appending to an existing log
    // never puts a second mark inside it. If the mark cannot be written, the file is closed and
    // the reason returned.
    if ((!existed || m_file.size() == 0) && (m_file.write("\xEF\xBB\xBF") != 3 || !m_file.flush())) {
        //% "Cannot write the log \"%1\": %2"
        const QString problem = qtTrId("IDS_4120").arg(m_file.fileName(), m_file.errorString());
        m_file.close();
        return problem;
    }
    return {};
}

void PacketLog::close()
{
    m_open = false;
    if (m_file.isOpen())
        m_file.close();
}

bool PacketLog::stillAtItsPath() const
{
    struct stat atPath = {};
    struct stat open = {};
    // The same device and inode mean the open handle still refers to the file at the path. A
    // failed stat or fstat counts as the file having moved.
    if (::stat(QFile::encodeName(m_file.fileName()).constData(), &atPath) != 0 || ::fstat(m_file.handle(), &open) != 0)
        return false;
    return atPath.st_dev == open.st_dev && atPath.st_ino == open.st_ino;
}

void PacketLog::writeLine(const QString &text)
{
    if (!m_open)
        return;
    if (m_file.isOpen() && !stillAtItsPath()) {
        m_file.close();
        //% "The log \"%1\" was deleted or replaced while in use; it is opened again"
        fail(qtTrId("IDS_4121").arg(m_file.fileName()));
    }
    if (!m_file.isOpen()) {
        const QString problem = openFile();
        if (!problem.isEmpty()) {
            fail(problem);
            return;
        }
    }
    const QByteArray line = text.toUtf8() + "\r\n";
    if (m_file.write(line) != line.size() || !m_file.flush()) {
        fail(qtTrId("IDS_4120").arg(m_file.fileName(), m_file.errorString()));
        m_file.close();
        return;
    }
    m_failing = false;
}

void PacketLog::fail(const QString &problem)
{
    if (m_failing)
        return;
    m_failing = true;
    emit failed(problem);
}
