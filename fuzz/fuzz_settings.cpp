// The settings file "Lumenboard.ini" as another tool or a hand may have left it. What is read must
// survive the write at shut-down: read, write, read again gives the same settings, with nothing refused.
#include "base/LumenError.h"
#include "base/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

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

    SettingsFile givenFile(given);
    const Settings settings = givenFile.read();
    (void)settings.lumiere(settings.LumIndex);
    QFile::remove(written);
    try {
        SettingsFile(written).write(settings);
    } catch (const LumenError &error) {
        qFatal("settings read from a file cannot be written: %s", qPrintable(error.text()));
    }
    QStringList problems;
    Settings again = SettingsFile(written).read(&problems);
    again.Lumiere5 = settings.Lumiere5; // read only: never written back
    if (!problems.isEmpty())
        qFatal("settings read from a file are refused once written: %s", qPrintable(problems.join(u' ')));
    if (!(again == settings))
        qFatal("the settings changed between a write and the next read");
    // Written back over the file it came from: the shut-down case, where unknown keys stay and an unreadable
    // file has been copied aside first.
    try {
        givenFile.write(settings);
    } catch (const LumenError &error) {
        qFatal("settings cannot be written back: %s", qPrintable(error.text()));
    }
    for (const QString &aside : QDir(dir.path()).entryList({QStringLiteral("*-unreadable-*")}, QDir::Files))
        QFile::remove(dir.filePath(aside));
    return 0;
}
