#pragma once

#include "base/Settings.h"

#include <QObject>
#include <QTimer>

class ErrorReport;
class SettingsFile;
struct SharedState;

// The operator's changes reach the settings file within a second, not only at shut-down: a kill, a crash
// or a power cut loses none of them. Changes that come together are written once.
class SettingsSaver : public QObject
{
    Q_OBJECT

public:
    static constexpr int DelayMs = 500;

    SettingsSaver(SharedState &state, SettingsFile &file, ErrorReport &errors, QObject *parent = nullptr);

    // Writes the settings as they are now, changed or not. Throws LumenError.
    void saveNow();

private:
    void saveIfChanged();

    SharedState &m_state;
    SettingsFile &m_file;
    ErrorReport &m_errors;
    QTimer m_delay;
    Settings m_saved;
    bool m_failing = false;
};
