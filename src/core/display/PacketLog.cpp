/*
 * Keeps one log file open for appending; a new or empty file first gets the UTF-8 byte-order mark,
 * and each line is flushed as soon as it is written.
 */
#include "PacketLog.h"

#include "base/LumenError.h"

void PacketLog::open(const QString &fileName)
{
    // Opening another file closes the earlier one first.
    close();
    m_file.setFileName(fileName);
    const bool existed = m_file.exists();
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        //% "Cannot open the log \"%1\": %2"
        throw LumenError(qtTrId("IDS_3151").arg(fileName, m_file.errorString()));
    }
    if (!existed || m_file.size() == 0) {
        m_file.write("\xEF\xBB\xBF");
        m_file.flush();
    }
}

void PacketLog::close()
{
    if (m_file.isOpen())
        m_file.close();
}

void PacketLog::writeLine(const QString &text)
{
    if (!m_file.isOpen())
        return;
    m_file.write(text.toUtf8() + "\r\n");
    m_file.flush();
}
