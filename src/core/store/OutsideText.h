#pragma once

#include <QString>
#include <QStringView>

// Text that comes from outside the program (the recorders' update files and messages) on its way to the
// sign's rows. Inside a packet the sign reads a control character as framing or as a command: an EOT ends
// the packet and what follows is taken as a new one. No row may carry one, so they are removed here, before
// any page measures, cuts or pads the text.
namespace OutsideText {

// Below 0x20, or DEL (0x7F).
constexpr bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

bool hasControl(QStringView text);

// The text without its control characters; the same string, not copied, when it has none.
QString clean(const QString &text);

} // namespace OutsideText
