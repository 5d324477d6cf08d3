#pragma once

#include <QImage>
#include <QString>

// A QR code drawn from libqrencode's matrix: black modules on white, with the quiet zone readers need.
class QrCodeImage
{
public:
    static constexpr int QuietZone = 4; // modules of white on every side

    // The code of text with modules of moduleSize pixels; a null image when the text cannot be encoded.
    static QImage draw(const QString &text, int moduleSize);
    // The width of text's matrix in modules, without the quiet zone; 0 when it cannot be encoded.
    static int modules(const QString &text);
};
