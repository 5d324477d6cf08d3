#pragma once

#include <QImage>
#include <QString>

// A QR code drawn from libqrencode's matrix: black modules on white, with the quiet zone readers need.
class QrCodeImage
{
public:
    static constexpr int QuietZone = 4; // modules of white on every side

    // The code of text with its modules as large as fit in maxSide pixels (at least one pixel each); a null
    // image when the text cannot be encoded.
    static QImage draw(const QString &text, int maxSide);
};
