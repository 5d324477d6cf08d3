#include "FramePainter.h"

#include "AtomicFile.h"
#include "painting/SignPainter.h"

#include <QBuffer>

namespace {

constexpr int TextDot = 4; // pixels per dot of a text row
constexpr int PictureDot = 8; // pixels per dot of the picture
constexpr int PngQuality = 80; // light compression: a frame is written after every packet

} // namespace

bool FramePainter::save(const QString &path, const SignState &state, const QTime &now, QString *error)
{
    const SignPainter painter(state, now);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!painter.paint(painter.showsPicture() ? PictureDot : TextDot).save(&buffer, "PNG", PngQuality)) {
        *error = QStringLiteral("cannot encode the frame as PNG");
        return false;
    }
    return AtomicFile::write(path, png, error);
}
