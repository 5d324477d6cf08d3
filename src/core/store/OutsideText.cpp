/*
 * Detects and strips control characters from outside text, scanning once with isControl and
 * copying only when one is found.
 */
#include "OutsideText.h"

#include <algorithm>

namespace OutsideText {

bool hasControl(QStringView text)
{
    return std::any_of(text.begin(), text.end(), isControl);
}

QString clean(const QString &text)
{
    if (!hasControl(text))
        return text;
    QString cleaned = text;
    cleaned.removeIf(isControl);
    return cleaned;
}

} // namespace OutsideText
