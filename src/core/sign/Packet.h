#pragma once

#include <QChar>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>

// The sign's packets as text: PacketHeader, STX, command, EOT. Converted to bytes only when sent.
namespace Packet {

inline constexpr QChar STX = QChar(0x02);
inline constexpr QChar ETX = QChar(0x03);
inline constexpr QChar EOT = QChar(0x04);
inline constexpr QChar CR = QChar(0x0D);
inline constexpr QChar DLE = QChar(0x10);
inline constexpr QChar DC3 = QChar(0x13);
inline constexpr QChar ESC = QChar(0x1B);

// Five NUL, SOH, "Z", "0", "0".
QString PacketHeader();
// 0x1D "40" 0x1A "1" 0x1C "Z": begins every row of text files A and B, before the colour code.
QString RowAttributePrefix();

QString frame(const QString &command);

// One packet writing row i into string file "A" + i; rows are sent exactly as given.
QString stringFiles(const QStringList &rows);
// One packet writing each string file by its label ("A" to "Z"), in label order.
QString stringFilesByLabel(const QMap<QString, QString> &files);
QString stringFile(QChar label, const QString &text);
QString selectTextFile(QChar label);

QString memoryConfiguration();
QString pictureMemory();
QString runDay();
QString deleteRunTimes();
QString runTimeTable(QChar label);
QString timeOfDay(QTime time);
QString timeFormat24();
QString picture(const QString &logoPicture);

// Rows of text files A and B, each calling one of the string files A to J.
inline constexpr int TextFileRows = 10;

// Text file A calls string files A to J; B the same but shows the clock on row 9; C shows the picture.
QString textFileA(const QString &colour);
QString textFileB(const QString &colour);
QString textFileC();

} // namespace Packet
