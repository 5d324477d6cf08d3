#pragma once

#include <QByteArray>
#include <QTime>

class SignState;
struct SharedState;

// The board as the live view hands it out: what the sign shows now, with its size in rows and
// characters so a browser can draw it at the sign's proportions.
//   "rows"               texts of the running text file, top to bottom; a clock row reads "HH:MM"
//   "colours"            each row's six-digit colour code, as received
//   "textFile"           the selected text file's label
//   "kind"               "rows", "picture" (text file C), or "none" (the text file is not in memory)
//   "clock"              the sign's time, "HH:MM"
//   "displayRows", "displayCharacters"
//   "picture"            null, or {"width", "rows": ["RRGGBB..." per row]} while the picture shows
//   "packets"            packets applied so far
namespace BoardJson {

QByteArray build(const SignState &sign, const SharedState &settings, const QTime &now);

} // namespace BoardJson
