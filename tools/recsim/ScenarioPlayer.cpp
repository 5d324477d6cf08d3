/*
 * Plays the scenario on timers. start schedules the first step, and each step-timer timeout runs
 * one step through advance, then schedules the next after that step's delay scaled by speed. Board
 * and update-file steps put their file on the shared UpdateServer and open a fetch wait. A step
 * falling due during that wait only sets m_blocked, and releaseFetchWait, reached from fileServed
 * or the fetch timeout, runs it. With loop set the index wraps to 0; otherwise finished follows
 * the last step.
 */
#include "ScenarioPlayer.h"

#include "UpdateFileBuilder.h"
#include "UpdateServer.h"

#include <cstdio>

namespace {

// Datagrams as a terminal can show them: control bytes and invalid UTF-8 escaped, long ones cut.
QString printable(const QByteArray &bytes)
{
    // If the first 160 bytes do not survive a UTF-8 round trip, every shown byte is printed as
    // \xNN; a character cut at the 160-byte edge also fails the round trip. Otherwise only
    // non-printable characters are escaped.
    constexpr qsizetype Shown = 160;
    QString text;
    const QString decoded = QString::fromUtf8(bytes.left(Shown));
    if (decoded.toUtf8() != bytes.left(Shown)) {
        for (char byte : bytes.left(Shown))
            text += QStringLiteral("\\x%1").arg(uchar(byte), 2, 16, QLatin1Char('0'));
    } else {
        for (QChar c : decoded)
            text += c.isPrint() ? QString(c) : QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    }
    if (bytes.size() > Shown)
        text += QStringLiteral("... (%1 bytes)").arg(bytes.size());
    return text;
}

QString boardNote(const ScenarioStep &step)
{
    QStringList parts;
    if (step.columns.contains(QStringLiteral("SBMode")))
        parts.append(QStringLiteral("SBMode %1").arg(step.columns.value(QStringLiteral("SBMode"))));
    if (!step.results.isEmpty())
        parts.append(QStringLiteral("%1 result rows").arg(step.results.size()));
    return parts.join(QStringLiteral(", "));
}

} // namespace

ScenarioPlayer::ScenarioPlayer(const Scenario &scenario, const PlayerOptions &options, UpdateServer &server,
                               QObject *parent)
    : QObject(parent)
    , m_steps(scenario.steps)
    , m_options(options)
    , m_server(server)
{
    for (const RecorderConfig &config : scenario.recorders)
        m_recorders.append(Recorder(config));
    m_elapsed.start();
    m_stepTimer.setSingleShot(true);
    m_fetchTimer.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this, &ScenarioPlayer::advance);
    connect(&m_fetchTimer, &QTimer::timeout, this, [this] {
        std::fprintf(stderr, "recsim: the update file was not fetched within %g s; going on\n",
                     m_options.fetchWaitMs / 1000.0);
        std::fflush(stderr);
        releaseFetchWait();
    });
    connect(&m_server, &UpdateServer::fileServed, this, &ScenarioPlayer::fileServed);
}

void ScenarioPlayer::start()
{
    m_next = 0;
    if (m_steps.isEmpty()) {
        if (!m_options.loop)
            QTimer::singleShot(0, this, &ScenarioPlayer::finished);
        return;
    }
    scheduleNext();
}

void ScenarioPlayer::scheduleNext()
{
    // Wraps to the first step only when looping. Otherwise, past the end, a zero-delay timer leads
    // advance to emit finished.
    if (m_next >= m_steps.size() && m_options.loop)
        m_next = 0;
    const double delay = m_next < m_steps.size() ? m_steps.at(m_next).delay : 0;
    // A delay of 2.5 s at speed 0.5 starts the timer for 1250 ms.
    m_stepTimer.start(qRound(delay * m_options.speed * 1000));
}

void ScenarioPlayer::advance()
{
    // The due step is held rather than dropped. releaseFetchWait calls advance again once the file
    // is served or the wait times out.
    if (m_awaitingFetch) {
        m_blocked = true;
        return;
    }
    if (m_next >= m_steps.size()) {
        emit finished();
        return;
    }
    run(m_steps.at(m_next));
    // m_next moves only after run, so a step held above stays next in line.
    ++m_next;
    scheduleNext();
}

void ScenarioPlayer::run(const ScenarioStep &step)
{
    Recorder &recorder = m_recorders[step.recorder];
    switch (step.kind) {
    case ScenarioStep::Kind::Board:
    case ScenarioStep::Kind::UpdateFile: {
        const bool board = step.kind == ScenarioStep::Kind::Board;
        // The file is set before the UPDATE datagram goes out, so a scoreboard fetching right
        // after the announcement gets this step's file.
        m_server.setFile(board ? UpdateFileBuilder::fileBytes(recorder.updateContent(step)) : step.bytes);
        send(recorder.updateMessage(m_options.serverAddress, step.flag),
             board ? boardNote(step) : QStringLiteral("update file given as text"));
        // A fetchWaitMs of 0 or less turns the wait off, letting the next step replace the file
        // before it is fetched.
        if (m_options.fetchWaitMs > 0) {
            m_awaitingFetch = true;
            m_fetchTimer.start(m_options.fetchWaitMs);
        }
        break;
    }
    case ScenarioStep::Kind::Clock: {
        // clockIn counts from the moment the step runs, and QTime::addSecs wraps past midnight, so
        // 23:59:30 plus 60 gives 00:00:30.
        const QTime start = step.clockIn ? QTime::currentTime().addSecs(*step.clockIn) : step.clockAt;
        send(recorder.clockMessage(start, step.caption));
        break;
    }
    case ScenarioStep::Kind::Send:
        send(step.bytes);
        break;
    }
}

void ScenarioPlayer::send(const QByteArray &datagram, const QString &note)
{
    // A failed send is reported on stderr and not logged as sent, and the scenario carries on.
    if (m_socket.writeDatagram(datagram, m_options.target, m_options.udpPort) < 0) {
        std::fprintf(stderr, "recsim: cannot send to %s:%u: %s\n", qPrintable(m_options.target.toString()),
                     unsigned(m_options.udpPort), qPrintable(m_socket.errorString()));
        std::fflush(stderr);
        return;
    }
    log(QStringLiteral("sent %1%2")
            .arg(printable(datagram), note.isEmpty() ? QString() : QStringLiteral("  (%1)").arg(note)));
}

void ScenarioPlayer::fileServed(const QString &peer, qsizetype size)
{
    log(QStringLiteral("served Update.txt (%1 bytes) to %2").arg(size).arg(peer));
    // A fetch with no wait open, such as a second fetch of the same file, is only logged.
    if (m_awaitingFetch)
        releaseFetchWait();
}

void ScenarioPlayer::releaseFetchWait()
{
    m_fetchTimer.stop();
    m_awaitingFetch = false;
    // Only a step that fell due during the wait is run here. Otherwise the pending step timer runs
    // the next step at its own time.
    if (m_blocked) {
        m_blocked = false;
        advance();
    }
}

void ScenarioPlayer::log(const QString &text) const
{
    if (m_options.quiet)
        return;
    // Times are seconds since construction, padded to seven characters, as in "recsim [    2.5s]".
    std::printf("recsim [%7.1fs] %s\n", m_elapsed.elapsed() / 1000.0, qPrintable(text));
    std::fflush(stdout);
}
