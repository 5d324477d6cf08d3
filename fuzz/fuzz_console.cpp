// Operator input at the headless console, one command per line.
#include "app/ConsoleCommand.h"
#include "base/Localisation.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The errors as the operator reads them, not their text ids.
    static const Localisation localisation;
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &line : input.split(QLatin1Char('\n'))) {
        const ConsoleCommand command = ConsoleCommand::parse(line);
        // Errors are echoed to the operator: one line of printable text, however wild the input.
        for (const QChar c : command.error) {
            if (!c.isPrint())
                qFatal("unprintable character U+%04x in an error", c.unicode());
        }
        if (command.error.size() > 200)
            qFatal("error of %lld characters", qint64(command.error.size()));
    }
    return 0;
}
