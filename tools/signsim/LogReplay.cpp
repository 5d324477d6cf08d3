/*
 * Replays a packet log: reads the file whole, reports each parse problem on stderr, then feeds
 * every entry to one SignSimulator in order, so state carries from packet to packet as on a real
 * sign. Frames are numbered from 1, and with a PNG folder each one gets its own file,
 * frame-0001.png and so on. The exit code is 1 when the log cannot be read, the folder cannot be
 * made, any line had a problem or any packet was rejected.
 */
#include "LogReplay.h"

#include "PacketLogReader.h"
#include "sign/Cp1252.h"

#include <QDir>
#include <QFile>

int LogReplay::run(const QString &logPath, const QString &pngFolder, const SimulatorOptions &options)
{
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly)) {
        SignSimulator::print(stderr, QStringLiteral("signsim: cannot read %1: %2\n").arg(logPath, file.errorString()));
        return 1;
    }
    if (!pngFolder.isEmpty() && !QDir().mkpath(pngFolder)) {
        SignSimulator::print(stderr, QStringLiteral("signsim: cannot create %1\n").arg(pngFolder));
        return 1;
    }
    const PacketLogReader::Result log = PacketLogReader::parse(file.readAll());
    for (const QString &problem : log.problems)
        SignSimulator::print(stderr, QStringLiteral("signsim: %1: %2\n").arg(logPath, problem));

    SignSimulator simulator(options);
    int frame = 0;
    for (const PacketLogReader::Entry &entry : log.entries) {
        ++frame;
        if (!pngFolder.isEmpty())
            simulator.setPngPath(
                QDir(pngFolder).filePath(QStringLiteral("frame-%1.png").arg(frame, 4, 10, QLatin1Char('0'))));
        if (!options.quiet && !options.brief)
            SignSimulator::print(stdout, QStringLiteral("\nline %1: %2\n").arg(entry.line).arg(entry.comment));
        // The bytes the sign would have received for the logged text.
        simulator.handlePacket(toCp1252(entry.packet), QString());
    }
    simulator.finish();
    SignSimulator::print(stdout,
                         QStringLiteral("signsim: replayed %1 packets from %2, %3 rejected\n")
                             .arg(log.entries.size())
                             .arg(logPath)
                             .arg(simulator.errors()));
    return log.problems.isEmpty() && simulator.errors() == 0 ? 0 : 1;
}
