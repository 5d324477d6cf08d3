/*
 * Handles each packet handed in: an empty one is only reported, a malformed one is counted and
 * dumped in hex without changing the sign, and a good one is applied to the SignState and shown.
 * Under brief mode, show() folds blank frames and repeats of the last printed body into a run,
 * which finish() prints as one line when the kind changes, a new frame is printed or the caller
 * ends. Every non-empty packet is followed by writeFiles().
 */
#include "SignSimulator.h"

#include "FramePainter.h"
#include "StateWriter.h"
#include "base/Clock.h"
#include "sign/SignDecoder.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr qsizetype BytesPerLine = 32;
constexpr qsizetype MaximumDumped = 64 * 1024; // more than any picture; a flood is cut short

} // namespace

SignSimulator::SignSimulator(const SimulatorOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_printer(options.colour)
{
}

void SignSimulator::handlePacket(const QByteArray &bytes, const QString &connectionProblem)
{
    const QTime now = Clock::currentTime();
    // Returns before writeFiles, so a connection without data leaves the state, counters and files
    // as they were.
    if (bytes.isEmpty()) {
        print(stderr,
              QStringLiteral("signsim: connection closed without data%1\n")
                  .arg(connectionProblem.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(connectionProblem)));
        return;
    }
    const SignDecoder::Result packet = SignDecoder::parse(bytes);
    if (!packet.ok()) {
        QString reason = packet.error;
        if (!connectionProblem.isEmpty())
            reason += QStringLiteral(" (connection: %1)").arg(connectionProblem);
        m_state.countError(reason);
        print(
            stderr,
            QStringLiteral("signsim: malformed packet rejected, nothing changed: %1\n%2").arg(reason, hexDump(bytes)));
    } else {
        QStringList notes = packet.notes;
        if (!connectionProblem.isEmpty())
            notes.append(QStringLiteral("connection: %1").arg(connectionProblem));
        m_state.apply(packet.commands, notes, now);
        for (const QString &note : notes)
            print(stderr, QStringLiteral("signsim: packet #%1: %2\n").arg(m_state.packets()).arg(note));
        if (!m_options.quiet)
            show(now);
    }
    writeFiles();
}

void SignSimulator::show(const QTime &now)
{
    if (!m_options.brief) {
        print(stdout, m_printer.frame(m_state.packets(), m_state, now));
        return;
    }
    if (FramePrinter::isBlank(m_state, now)) {
        extendRun(Run::Blank);
        m_lastShown.clear(); // the next frame with content is news, even one seen before the blank run
        return;
    }
    const QStringList body = m_printer.body(m_state, now);
    if (body == m_lastShown) {
        extendRun(Run::Unchanged);
        return;
    }
    finish();
    print(stdout, m_printer.header(m_state.packets(), m_state, now) + u'\n' + body.join(u'\n') + u'\n');
    m_lastShown = body;
}

void SignSimulator::extendRun(Run::Kind kind)
{
    if (m_run.kind != kind) {
        finish();
        // A run starts and ends at the current packet; blank frames at packets 5, 6 and 7 give
        // first 5 and last 7, printed as "… 3 blank frames (#5 to #7)".
        m_run = {kind, m_state.packets(), m_state.packets()};
    }
    m_run.last = m_state.packets();
}

void SignSimulator::finish()
{
    // With no run open nothing is printed, so repeated calls print nothing more.
    if (m_run.kind == Run::None)
        return;
    const int count = m_run.last - m_run.first + 1;
    const QString frames = m_run.kind == Run::Blank
        ? (count == 1 ? QStringLiteral("blank frame") : QStringLiteral("blank frames"))
        : (count == 1 ? QStringLiteral("unchanged frame") : QStringLiteral("unchanged frames"));
    const QString packets = count == 1 ? QStringLiteral("#%1").arg(m_run.first)
                                       : QStringLiteral("#%1 to #%2").arg(m_run.first).arg(m_run.last);
    print(stdout, QStringLiteral("\u2026 %1 %2 (%3)\n").arg(count).arg(frames, packets));
    m_run = {};
}

void SignSimulator::writeFiles()
{
    // Reads the clock anew rather than taking handlePacket's time, as it is also called from
    // outside with no packet.
    const QTime now = Clock::currentTime();
    QString error;
    // The state file comes last: readers take it as the sign that the packet has been handled.
    if (!m_options.pngPath.isEmpty() && !FramePainter::save(m_options.pngPath, m_state, now, &error))
        print(stderr, QStringLiteral("signsim: cannot write %1: %2\n").arg(m_options.pngPath, error));
    if (!m_options.statePath.isEmpty() && !StateWriter::write(m_options.statePath, m_state, now, &error))
        print(stderr, QStringLiteral("signsim: cannot write %1: %2\n").arg(m_options.statePath, error));
}

void SignSimulator::print(FILE *stream, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // Flushing after every write keeps stdout and stderr lines in order when both go to the same
    // pipe or file.
    std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stream);
    std::fflush(stream);
}

QString SignSimulator::hexDump(const QByteArray &bytes)
{
    QString dump;
    const qsizetype shown = std::min(bytes.size(), MaximumDumped);
    for (qsizetype offset = 0; offset < shown; offset += BytesPerLine) {
        // Each line begins with the offset as six hex digits; 70 bytes give lines at 000000,
        // 000020 and 000040, the last holding 6 bytes.
        dump += QStringLiteral("  %1:").arg(offset, 6, 16, QLatin1Char('0'));
        for (const char byte : bytes.mid(offset, BytesPerLine))
            dump += QStringLiteral(" %1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0'));
        dump += u'\n';
    }
    if (shown < bytes.size())
        dump += QStringLiteral("  ... %1 more bytes\n").arg(bytes.size() - shown);
    return dump;
}
