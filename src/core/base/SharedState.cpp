/*
 * Stores the shared values and announces changes to them. Values a window shows go through update,
 * which does nothing when the value is unchanged and otherwise stores it and emits changed(key)
 * once. Values nothing listens to go through assign, which stores without a signal. setSettings
 * replaces the whole Settings and emits only the keys whose fields differ. SelectedHost and
 * BoardStyle, which the UDP listener's thread also reads, use a mutex and an atomic instead of
 * update.
 */
#include "SharedState.h"

#include <QThread>

// Comparing first means repeating a value emits nothing, so listeners react only to real changes;
// T needs operator==.
template <typename T> void SharedState::update(Key key, T &field, const T &value)
{
    // Checked only in debug builds; a write from another thread would emit changed from that
    // thread.
    Q_ASSERT(QThread::currentThread() == thread());
    if (field == value)
        return;
    field = value;
    emit changed(key);
}

// Values no window shows: nothing listens, so they change without a signal.
template <typename T> void SharedState::assign(T &field, const T &value)
{
    Q_ASSERT(QThread::currentThread() == thread());
    field = value;
}

// The old settings are kept so each watched field can be compared once the whole struct is
// replaced. Fields with no Key, such as WifiIP or Recorders, change silently.
void SharedState::setSettings(const Settings &settings)
{
    const Settings before = m_settings;
    // Stored before any signal, so a slot that reads settings() during changed sees all of the new
    // values, not a mix.
    m_settings = settings;
    const auto notify = [this](Key key, bool differs) {
        if (differs)
            emit changed(key);
    };
    // One signal for each differing key, in this order. For example, a file that changes only
    // DisplayRows from 10 to 12 emits DisplayRows alone.
    notify(Key::LANType, before.LANType != m_settings.LANType);
    notify(Key::UseLogo, before.UseLogo != m_settings.UseLogo);
    notify(Key::Half, before.Half != m_settings.Half);
    notify(Key::DisplayRows, before.DisplayRows != m_settings.DisplayRows);
    notify(Key::DisplayCharacters, before.DisplayCharacters != m_settings.DisplayCharacters);
    notify(Key::Language, before.Language != m_settings.Language);
    notify(Key::LumIndex, before.LumIndex != m_settings.LumIndex);
    // The board frame, the main frame and the maximised flag share one key: any of them differing
    // emits WindowPlaces once. mainWindowPlace() already reads the new m_settings here.
    notify(Key::WindowPlaces,
           QRect(before.BoardLeft, before.BoardTop, before.BoardWidth, before.BoardHeight)
                   != QRect(m_settings.BoardLeft, m_settings.BoardTop, m_settings.BoardWidth, m_settings.BoardHeight)
               || QRect(before.MainLeft, before.MainTop, before.MainWidth, before.MainHeight) != mainWindowPlace()
               || before.MainMaximised != m_settings.MainMaximised);
}

void SharedState::setDisplayUsed(bool on)
{
    update(Key::UseDisplay, m_useDisplay, on);
}

void SharedState::setLoggingShown(bool on)
{
    update(Key::LoggingOn, m_loggingOn, on);
}

void SharedState::setLanType(Connection connection)
{
    update(Key::LANType, m_settings.LANType, connection);
}

void SharedState::setHalfText(const QString &half)
{
    update(Key::Half, m_settings.Half, half);
}

void SharedState::setDisplayRows(int rows)
{
    update(Key::DisplayRows, m_settings.DisplayRows, rows);
}

void SharedState::setDisplayCharacters(int characters)
{
    update(Key::DisplayCharacters, m_settings.DisplayCharacters, characters);
}

void SharedState::setInterfaceLanguage(InterfaceLanguage language)
{
    update(Key::Language, m_settings.Language, language);
}

QString SharedState::selectedHost() const
{
    // Locked because the listener thread reads while the main thread may replace the host; a copy
    // is returned, so no reference into guarded data escapes.
    QMutexLocker lock(&m_hostLock);
    return m_selectedHost;
}

void SharedState::setSelectedHost(const QString &host)
{
    Q_ASSERT(QThread::currentThread() == thread());
    {
        QMutexLocker lock(&m_hostLock);
        if (m_selectedHost == host)
            return;
        m_selectedHost = host;
    }
    // Emitted after the lock is released. QMutex is not recursive, so a slot that calls
    // selectedHost() on this thread would otherwise deadlock.
    emit changed(Key::SelectedHost);
}

void SharedState::setBoardStyle(BoardStyle style)
{
    Q_ASSERT(QThread::currentThread() == thread());
    // exchange stores the new style and returns the old one in one atomic step, so the signal
    // fires only on a real change.
    if (m_boardStyle.exchange(style) != style)
        emit changed(Key::BoardStyle);
}

void SharedState::setCurrentTextFile(const QString &label)
{
    update(Key::CurrentTextFile, m_currentTextFile, label);
}

void SharedState::setOutputIntervalMs(int ms)
{
    update(Key::OutputInterval, m_outputInterval, ms);
}

void SharedState::setMemorySetting(int ticks)
{
    update(Key::MemorySetting, m_memorySetting, ticks);
}

void SharedState::setTextFileSetting(int ticks)
{
    update(Key::TextFileSetting, m_textFileSetting, ticks);
}

void SharedState::setLogoUsed(bool on)
{
    update(Key::UseLogo, m_settings.UseLogo, on);
}

void SharedState::setLumIndex(int level)
{
    update(Key::LumIndex, m_settings.LumIndex, level);
}

void SharedState::setUpdateIdle(bool idle)
{
    update(Key::UpdateIdle, m_updateIdle, idle);
}

// The four fields form one change, so they are compared together and WindowPlaces is emitted once
// rather than four times.
void SharedState::setBoardPlace(int top, int left, int width, int height)
{
    if (top == m_settings.BoardTop && left == m_settings.BoardLeft && width == m_settings.BoardWidth
        && height == m_settings.BoardHeight)
        return;
    m_settings.BoardTop = top;
    m_settings.BoardLeft = left;
    m_settings.BoardWidth = width;
    m_settings.BoardHeight = height;
    emit changed(Key::WindowPlaces);
}

void SharedState::setMainWindowPlace(const QRect &place, bool maximised)
{
    if (place == mainWindowPlace() && maximised == m_settings.MainMaximised)
        return;
    // For example, a place of (100, 50, 800, 600) stores MainLeft 100, MainTop 50, MainWidth 800
    // and MainHeight 600. A width of 0 stays 0.
    m_settings.MainLeft = place.left();
    m_settings.MainTop = place.top();
    m_settings.MainWidth = place.width();
    m_settings.MainHeight = place.height();
    m_settings.MainMaximised = maximised;
    emit changed(Key::WindowPlaces);
}

void SharedState::setProgramFolder(const QString &folder)
{
    assign(m_programFolder, folder);
}

void SharedState::setDataFolder(const QString &folder)
{
    assign(m_dataFolder, folder);
}

void SharedState::setHelpProgram(const QString &program)
{
    assign(m_helpProgram, program);
}

void SharedState::setLogFileName(const QString &name)
{
    assign(m_logFileName, name);
}

void SharedState::setVersionText(const QString &text)
{
    assign(m_versionText, text);
}

void SharedState::setPanelMode(Panel mode)
{
    assign(m_panelMode, mode);
}

void SharedState::setSynchEvent(bool synchro)
{
    assign(m_synchEvent, synchro);
}

void SharedState::setCurrentTeamEvent(int teamEvent)
{
    assign(m_currentTeamEvent, teamEvent);
}

void SharedState::setStationCount(int stations)
{
    assign(m_stationCount, stations);
}

void SharedState::setListPaging(int first, int last)
{
    // Both bounds are stored with no signal between them, so no main-thread reader sees one bound
    // new and the other stale.
    assign(m_pageFirst, first);
    assign(m_pageLast, last);
}

void SharedState::setListPageSize(int rows)
{
    assign(m_listPageSize, rows);
}

void SharedState::setClock(const QDateTime &time, const QString &caption)
{
    assign(m_clockTime, time);
    assign(m_clockCaption, caption);
}

void SharedState::setLocalIP(const QString &address)
{
    assign(m_localIP, address);
}

void SharedState::setBroadcastIP(const QString &address)
{
    assign(m_broadcastIP, address);
}

void SharedState::setLogoPicture(const QString &picture)
{
    assign(m_logoPicture, picture);
}

void SharedState::setLogoInitialised(bool initialised)
{
    assign(m_logoInitialised, initialised);
}

void SharedState::setBrightnessColour(const QString &colour)
{
    assign(m_brightnessColour, colour);
}

void SharedState::setRegional(const QLocale &regional)
{
    assign(m_regional, regional);
}
