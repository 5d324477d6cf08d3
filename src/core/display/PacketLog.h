#pragma once

#include <QFile>
#include <QString>

// The daily packet log: UTF-8 with one byte-order mark, each entry a line ended by CR LF.
// Packets are written as they are, control characters included.
class PacketLog
{
public:
    // Appends when the file exists; otherwise creates it with the byte-order mark.
    // Throws LumenError naming the file when it cannot be opened.
    void open(const QString &fileName);
    void close();
    bool isOpen() const { return m_file.isOpen(); }
    void writeLine(const QString &text);

private:
    QFile m_file;
};
