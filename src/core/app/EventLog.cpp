#include "EventLog.h"

#include "UpdateFlow.h"
#include "base/Clock.h"
#include "base/ErrorReport.h"
#include "base/SharedState.h"
#include "output/SignStatus.h"

#include <QDir>

namespace {

// A recorder's text may carry anything: one event stays one line, of a readable length.
QString oneLine(const QString &text, qsizetype limit = 1000)
{
    QString line = text.left(limit);
    for (QChar &c : line) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    }
    return line.simplified();
}

} // namespace

EventLog::EventLog(const SharedState &state, ErrorReport &errors, const SignStatus &sign, const UpdateFlow &updates)
    : m_state(state)
    , m_errors(errors)
    , m_updates(updates)
{
    connect(&errors, &ErrorReport::reported, this, [this](const QString &text) {
        //% "Error: %1"
        write(qtTrId("IDS_4131").arg(text));
    });
    connect(&sign, &SignStatus::answeringAgain, this, [this] {
        //% "The sign answers again; what it should show is sent again"
        write(qtTrId("IDS_4132"));
    });
    connect(&state, &SharedState::changed, this, [this](SharedState::Key key) {
        const SharedState &s = m_state;
        if (key == SharedState::Key::UseDisplay) {
            //% "\"Use the Display\": on"
            const QString on = qtTrId("IDS_3608");
            //% "\"Use the Display\": off"
            const QString off = qtTrId("IDS_3609");
            write(s.useDisplay() ? on : off);
        } else if (key == SharedState::Key::SelectedHost) {
            const QString host = s.selectedHost();
            //% "Following every recorder"
            const QString every = qtTrId("IDS_3564");
            //% "Following the recorder %1"
            write(host.isEmpty() ? every : qtTrId("IDS_3565").arg(host));
        }
    });
    connect(&updates, &UpdateFlow::updateLoaded, this, [this] {
        // The announcement's id and sender, when an announcement brought it.
        const QStringList fields = m_updates.updateMessage().split(u'|');
        if (fields.size() < 3) {
            //% "Update loaded"
            write(qtTrId("IDS_4136"));
            return;
        }
        //% "Update %1 loaded from the recorder %2"
        write(qtTrId("IDS_4133").arg(oneLine(fields.at(1), 80), oneLine(fields.at(2), 80)));
    });
}

QString EventLog::fileName(const QDate &day) const
{
    return m_folder + QStringLiteral("Events_") + day.toString(QStringLiteral("yyyy_MM_dd")) + QStringLiteral(".log");
}

void EventLog::start()
{
    m_folder = m_state.dataFolder() + QStringLiteral("Logs/");
    //% "Lumenboard v %1 started, data folder %2"
    write(qtTrId("IDS_4130").arg(m_state.versionText(), m_state.dataFolder()));
}

void EventLog::stop()
{
    //% "Lumenboard stopped"
    write(qtTrId("IDS_4134"));
    m_file.close();
    m_folder.clear();
}

void EventLog::write(const QString &event)
{
    if (m_folder.isEmpty())
        return;
    const QDateTime now = Clock::currentDateTime();
    // A file deleted or replaced while the program runs is taken up again at its path.
    if (m_file.isOpen() && (now.date() != m_day || !m_file.exists()))
        m_file.close();
    if (!m_file.isOpen()) {
        m_day = now.date();
        m_file.setFileName(fileName(m_day));
        QDir().mkpath(m_folder);
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            //% "Cannot write the event log \"%1\": %2"
            fail(qtTrId("IDS_4135").arg(m_file.fileName(), m_file.errorString()));
            return;
        }
    }
    const QByteArray line
        = (now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + u' ' + oneLine(event) + u'\n').toUtf8();
    if (m_file.write(line) != line.size() || !m_file.flush()) {
        const QString problem = qtTrId("IDS_4135").arg(m_file.fileName(), m_file.errorString());
        m_file.close();
        fail(problem);
        return;
    }
    m_failing = false;
}

void EventLog::fail(const QString &problem)
{
    if (m_failing)
        return;
    // Set first: the report comes back here as an event, and must not be reported again.
    m_failing = true;
    m_errors.report(problem);
}
