#include "SettingsSaver.h"

#include "base/ErrorReport.h"
#include "base/LumenError.h"
#include "base/SharedState.h"

SettingsSaver::SettingsSaver(SharedState &state, SettingsFile &file, ErrorReport &errors, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_file(file)
    , m_errors(errors)
    , m_saved(state.settings())
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(DelayMs);
    connect(&m_delay, &QTimer::timeout, this, &SettingsSaver::saveIfChanged);
    // Any change may be a setting's; one that is not leaves the settings as saved, and nothing is written.
    // The first change arms the delay and later ones wait with it, so a run of changes is never put off.
    connect(&m_state, &SharedState::changed, &m_delay, [this] {
        if (!m_delay.isActive())
            m_delay.start();
    });
}

void SettingsSaver::saveNow()
{
    m_delay.stop();
    const Settings settings = m_state.settings();
    m_file.write(settings);
    m_saved = settings;
    m_failing = false;
}

void SettingsSaver::saveIfChanged()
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
