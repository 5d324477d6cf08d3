/*
 * Builds toolbar icons by drawing single glyphs of an icon font into pixmaps. icon() looks up the
 * name's code point and loads the font family once. It then paints the glyph at four sizes, each
 * in the palette's active and disabled button-text colours, so the icon matches the theme and
 * greys out on disabled buttons. The colours are read when the icon is made, so a later palette
 * change does not reach icons already built.
 */
#include "ToolbarIcons.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

namespace {

const QString fontFile
    = QStringLiteral("/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf");

// Code points of fonts-materialdesignicons-webfont 1.6.50, from the package's SVG file. That version
// has no "desktop-classic": "monitor" is the nearest picture.
char16_t codePoint(const QString &name)
{
    // The table is built on the first call; names that share a value draw the same glyph.
    static const QHash<QString, char16_t> points = {
        {QStringLiteral("close-circle"), 0xF159},   {QStringLiteral("run"), 0xF46E},
        {QStringLiteral("presentation"), 0xF428},   {QStringLiteral("desktop-classic"), 0xF379},
        {QStringLiteral("monitor"), 0xF379},        {QStringLiteral("translate"), 0xF5CA},
        {QStringLiteral("help-circle"), 0xF2D7},    {QStringLiteral("home"), 0xF2DC},
        {QStringLiteral("view-dashboard"), 0xF56E},
    };
    // An unknown name gives 0, which icon() treats as having no picture.
    return points.value(name, 0);
}

QString iconFamily()
{
    // Runs once per process: a missing file, or a font that yields no family, leaves the family
    // empty for every later call, with no retry.
    static const QString family = [] {
        if (!QFile::exists(fontFile))
            return QString();
        const QStringList families
            = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(fontFile));
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

QPixmap draw(char16_t point, const QString &family, int size, const QColor &colour)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font(family);
    font.setPixelSize(size);
    painter.setFont(font);
    painter.setPen(colour);
    // The glyph's pixel size equals the pixmap's side, and it is centred; the transparent fill
    // keeps everything around the glyph see-through.
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString(QChar(point)));
    return pixmap;
}

} // namespace

QIcon ToolbarIcons::icon(const QString &name)
{
    const char16_t point = codePoint(name);
    const QString family = iconFamily();
    if (point == 0 || family.isEmpty())
        return {};
    const QPalette palette = QGuiApplication::palette();
    QIcon icon;
    // Several sizes let QIcon pick the nearest pixmap for the toolbar's icon size instead of
    // scaling one.
    for (int size : {16, 24, 32, 48}) {
        icon.addPixmap(draw(point, family, size, palette.color(QPalette::Active, QPalette::ButtonText)));
        icon.addPixmap(draw(point, family, size, palette.color(QPalette::Disabled, QPalette::ButtonText)),
                       QIcon::Disabled);
    }
    return icon;
}
