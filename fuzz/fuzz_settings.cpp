// The settings file "Lumenboard.ini" as another tool or a hand may have left it. What is read must
// survive the write at shut-down: read, write, read again gives the same settings.
#include "base/LumenError.h"
#include "base/Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

namespace {

// Every key written back; "Lumiere5" is read only.
bool sameWrittenKeys(const Settings &a, const Settings &b)
{
    return a.WifiIP == b.WifiIP && a.WifiPort == b.WifiPort && a.WiredIP == b.WiredIP && a.WiredPort == b.WiredPort
        && a.LANType == b.LANType && a.UseLogo == b.UseLogo && a.Half == b.Half && a.DisplayRows == b.DisplayRows
        && a.DisplayCharacters == b.DisplayCharacters && a.Language == b.Language && a.DisplayFont == b.DisplayFont
        && a.Lumiere0 == b.Lumiere0 && a.Lumiere1 == b.Lumiere1 && a.Lumiere2 == b.Lumiere2 && a.Lumiere3 == b.Lumiere3
        && a.Lumiere4 == b.Lumiere4 && a.LumIndex == b.LumIndex;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString given = dir.filePath(QStringLiteral("Lumenboard.ini"));
    const QString written = dir.filePath(QStringLiteral("Written.ini"));
    QFile file(given);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        qFatal("cannot write the settings file");
    file.close();

    const Settings settings = SettingsFile::read(given);
    (void)settings.lumiere(settings.LumIndex);
    QFile::remove(written);
    try {
        SettingsFile::write(written, settings);
    } catch (const LumenError &error) {
        qFatal("settings read from a file cannot be written: %s", qPrintable(error.text()));
    }
    if (!sameWrittenKeys(SettingsFile::read(written), settings))
        qFatal("the settings changed between a write and the next read");
    // Written back over the file it came from: the shut-down case, where unknown keys stay.
    try {
        SettingsFile::write(given, settings);
    } catch (const LumenError &) {
        // A file SimpleIni cannot load is reported, not overwritten.
    }
    return 0;
}
