#pragma once

#include "base/Settings.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

class ErrorReport;
struct SharedState;

// The settings file's one reader and writer while the program runs: it loads the file into the state at
// start, and the operator's changes reach the file within a second, not only at shut-down: a kill, a crash
// or a power cut loses none of them. Changes that come together are written once.
class SettingsKeeper : public QObject
{
    Q_OBJECT

public:
    static constexpr int DelayMs = 500;

    // Reads the file at path into the state; problems() says what could not be read.
    SettingsKeeper(SharedState &state, const QString &path, ErrorReport &errors, QObject *parent = nullptr);

    const QStringList &problems() const { return m_problems; }
    // Writes the settings as they are now, changed or not. Throws LumenError.
    void saveNow();

private:
    void saveIfChanged();

    SharedState &m_state;
    SettingsFile m_file;
    ErrorReport &m_errors;
    QStringList m_problems;
    QTimer m_delay;
    Settings m_saved;
    bool m_failing = false;
};
