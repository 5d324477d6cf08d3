#include "UpdateLine.h"

#include "Columns.h"
#include "OutsideText.h"
#include "base/LumenError.h"

#include <QFile>
#include <QStringDecoder>

namespace {

const QString endMark = QStringLiteral("|^");

// Code points of the bytes 0x80 to 0x9F; the five bytes the code page leaves undefined stand for themselves.
constexpr char16_t cp1252Upper[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString fromCp1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        text[i] = QChar(byte >= 0x80 && byte <= 0x9F ? cp1252Upper[byte - 0x80] : char16_t(byte));
    }
    return text;
}

QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding);
    return decoder(bytes);
}

} // namespace

UpdateLine UpdateLine::parse(const QString &line)
{
    const qsizetype end = line.indexOf(endMark);
    if (end < 0) {
        //% "Update refused: the first line has no end mark \"|^\""
        throw LumenError(qtTrId("IDS_3171"));
    }
    UpdateLine parsed;
    // Every field of the recorder's line, names and messages as much as numbers, loses its control
    // characters here, so none can reach a row. The end mark was found first: removing them never
    // makes one, nor adds or removes a field.
    parsed.m_line = OutsideText::clean(line.left(end));
    const QList<QStringView> fields = QStringView(parsed.m_line).split(u'|');
    if (fields.size() < FirstListField) {
        //% "Update refused: the first line has %1 fields, at least %2 are needed"
        throw LumenError(qtTrId("IDS_3172").arg(fields.size()).arg(FirstListField));
    }
    parsed.letter = fields.at(1).toString();
    parsed.host = fields.at(2).toString();
    parsed.flag = fields.at(3).toString();
    parsed.columns.reserve(Col::Count);
    for (qsizetype k = FirstColumnField; k < FirstListField; ++k)
        parsed.columns.append(fields.at(k).toString());
    const qsizetype listRows = (fields.size() - FirstListField) / ListRowFields;
    parsed.listFields = fields.mid(FirstListField, listRows * ListRowFields);
    return parsed;
}

QString UpdateLine::readFirstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        //% "Cannot read the update file %1: %2"
        throw LumenError(qtTrId("IDS_3173").arg(path, file.errorString()));
    }
    return firstLine(path, file.readAll());
}

QString UpdateLine::firstLine(const QString &path, const QByteArray &bytes)
{
    if (bytes.isEmpty()) {
        //% "The update file %1 is empty"
        throw LumenError(qtTrId("IDS_3174").arg(path));
    }
    const QString text = decode(bytes);
    // A line ends at CR, LF or CR LF.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\r' || text.at(i) == u'\n')
            return text.left(i);
    }
    return text;
}

QString UpdateLine::decode(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeWith(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
    if (bytes.startsWith("\xFF\xFE"))
        return decodeWith(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    if (bytes.startsWith("\xFE\xFF"))
        return decodeWith(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? fromCp1252(bytes) : text;
}
