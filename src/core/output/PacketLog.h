#pragma once

#include <QFile>
#include <QObject>
#include <QString>

// The daily packet log: UTF-8 with one byte-order mark, each entry a line ended by CR LF.
// Packets are written as they are, control characters included. A write that fails closes the file, and
// a file deleted or replaced while open is left: the next line opens the log's path again. Each such
// problem is told once, until a line is written again.
class PacketLog : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Appends when the file exists; otherwise creates it with the byte-order mark.
    // Throws LumenError naming the file when it cannot be opened.
    void open(const QString &fileName);
    void close();
    bool isOpen() const { return m_open; }
    void writeLine(const QString &text);

signals:
    void failed(const QString &problem);

private:
    // "" when the file is open for appending, else why not.
    QString openFile();
    bool stillAtItsPath() const;
    void fail(const QString &problem);

    QFile m_file;
    bool m_open = false; // between open() and close(), even while the file itself is closed by a failure
    bool m_failing = false;
};
