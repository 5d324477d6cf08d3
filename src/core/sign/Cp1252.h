#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Windows code page 1252 with Windows' best fit: a character outside the code page becomes a close
// letter where one is defined (its base letter, a stroke letter without its stroke), otherwise "?".
// Qt's own windows-1252 encoder writes 0x1A for those, a control byte the sign would misread.
QByteArray toCp1252(QStringView text);
// The other way, as the sign reads its bytes; the five undefined bytes keep their C1 code points.
QString fromCp1252(const QByteArray &bytes);
