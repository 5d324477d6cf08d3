#pragma once

#include <QString>

// Best fit to US-ASCII, one character for one character: letters with diacritics become their base letters
// ("é" to "e", "Ö" to "O"), stroke letters lose their stroke ("Ł" to "L") and full-width forms become ASCII.
// When any character has no such fit ("ß", "æ", "½", "中"), or the text already holds a "?", the text is
// returned unchanged: a name keeps all its accents rather than lose a letter.
QString StripAccents(const QString &text);
