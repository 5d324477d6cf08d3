#include "SettingsKeeper.h"

#include "base/ErrorReport.h"
#include "base/LumenError.h"
#include "base/SharedState.h"

SettingsKeeper::SettingsKeeper(SharedState &state, const QString &path, ErrorReport &errors, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_file(path)
    , m_errors(errors)
{
    // Loaded before the state is listened to: what the file holds is saved already.
    m_state.setSettings(m_file.read(&m_problems));
    m_saved = m_state.settings();
    m_delay.setSingleShot(true);
    m_delay.setInterval(DelayMs);
    connect(&m_delay, &QTimer::timeout, this, &SettingsKeeper::saveIfChanged);
    // Any change may be a setting's; one that is not leaves the settings as saved, and nothing is written.
    // The first change arms the delay and later ones wait with it, so a run of changes is never put off.
    connect(&m_state, &SharedState::changed, &m_delay, [this] {
        if (!m_delay.isActive())
            m_delay.start();
    });
}

void SettingsKeeper::saveNow()
{
    m_delay.stop();
    const Settings settings = m_state.settings();
    m_file.write(settings);
    m_saved = settings;
    m_failing = false;
}

void SettingsKeeper::saveIfChanged()
{
    if (m_state.settings() == m_saved)
        return;
    try {
        saveNow();
    } catch (const LumenError &error) {
        // Said once; the next change tries again, and shut-down once more.
        if (!m_failing)
            m_errors.report(error.text());
        m_failing = true;
    }
}
