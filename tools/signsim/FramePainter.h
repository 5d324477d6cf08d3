#pragma once

#include "display/SignState.h"

#include <QImage>

// Draws what the sign shows as an image of LED dots: rows in a 5x7 dot font in their colour,
// or the picture with every dot enlarged.
class FramePainter
{
public:
    static QImage paint(const SignState &state, const QTime &now);
    static bool save(const QString &path, const SignState &state, const QTime &now, QString *error);

private:
    static QImage paintRows(const QStringList &rows, const QStringList &colours);
    static QImage paintPicture(const Picture &picture);
};
