#include "QrCodeImage.h"

#include <algorithm>
#include <memory>
#include <qrencode.h>

namespace {

using Code = std::unique_ptr<QRcode, decltype(&QRcode_free)>;

Code encode(const QString &text)
{
    // Case-sensitive 8-bit: an address keeps its letters as they are.
    return Code(QRcode_encodeString(text.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
}

} // namespace

QImage QrCodeImage::draw(const QString &text, int maxSide)
{
    const Code code = encode(text);
    if (!code)
        return {};
    const int moduleSize = std::max(1, maxSide / (code->width + 2 * QuietZone));
    const int side = (code->width + 2 * QuietZone) * moduleSize;
    QImage image(side, side, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of each byte says black; the others are libqrencode's own bookkeeping.
            if (!(code->data[y * code->width + x] & 1))
                continue;
            for (int dy = 0; dy < moduleSize; ++dy)
                for (int dx = 0; dx < moduleSize; ++dx)
                    image.setPixel((x + QuietZone) * moduleSize + dx, (y + QuietZone) * moduleSize + dy, 1);
        }
    }
    return image;
}
