#include "SharedState.h"

#include <QThread>

template <typename T> void SharedState::update(Key key, T &field, const T &value)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (field == value)
        return;
    field = value;
    emit changed(key);
}

void SharedState::setSettings(const Settings &settings)
{
    const Settings before = *this;
    static_cast<Settings &>(*this) = settings;
    const auto notify = [this](Key key, bool differs) {
        if (differs)
            emit changed(key);
    };
    notify(Key::LANType, before.LANType != LANType);
    notify(Key::UseLogo, before.UseLogo != UseLogo);
    notify(Key::Half, before.Half != Half);
    notify(Key::DisplayRows, before.DisplayRows != DisplayRows);
    notify(Key::DisplayCharacters, before.DisplayCharacters != DisplayCharacters);
    notify(Key::Language, before.Language != Language);
    notify(Key::LumIndex, before.LumIndex != LumIndex);
    notify(Key::WindowPlaces,
           QRect(before.BoardLeft, before.BoardTop, before.BoardWidth, before.BoardHeight)
                   != QRect(BoardLeft, BoardTop, BoardWidth, BoardHeight)
               || QRect(before.MainLeft, before.MainTop, before.MainWidth, before.MainHeight) != mainWindowPlace()
               || before.MainMaximised != MainMaximised);
}

void SharedState::setUseDisplay(bool on)
{
    update(Key::UseDisplay, m_useDisplay, on);
}

void SharedState::setLoggingOn(bool on)
{
    update(Key::LoggingOn, m_loggingOn, on);
}

void SharedState::setLanType(Connection connection)
{
    update(Key::LANType, LANType, connection);
}

void SharedState::setHalf(const QString &half)
{
    update(Key::Half, Half, half);
}

void SharedState::setDisplayRows(int rows)
{
    update(Key::DisplayRows, DisplayRows, rows);
}

void SharedState::setDisplayCharacters(int characters)
{
    update(Key::DisplayCharacters, DisplayCharacters, characters);
}

void SharedState::setLanguage(InterfaceLanguage language)
{
    update(Key::Language, Language, language);
}

QString SharedState::selectedHost() const
{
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
    emit changed(Key::SelectedHost);
}

void SharedState::setBoardStyle(BoardStyle style)
{
    Q_ASSERT(QThread::currentThread() == thread());
    if (m_boardStyle.exchange(style) != style)
        emit changed(Key::BoardStyle);
}

void SharedState::setCurrentTextFile(const QString &label)
{
    update(Key::CurrentTextFile, m_currentTextFile, label);
}

void SharedState::setOutputInterval(int ms)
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

void SharedState::setUseLogo(bool on)
{
    update(Key::UseLogo, UseLogo, on);
}

void SharedState::setLumIndex(int level)
{
    update(Key::LumIndex, LumIndex, level);
}

void SharedState::setUpdateIdle(bool idle)
{
    update(Key::UpdateIdle, m_updateIdle, idle);
}

void SharedState::setBoardPlace(int top, int left, int width, int height)
{
    if (top == BoardTop && left == BoardLeft && width == BoardWidth && height == BoardHeight)
        return;
    BoardTop = top;
    BoardLeft = left;
    BoardWidth = width;
    BoardHeight = height;
    emit changed(Key::WindowPlaces);
}

void SharedState::setMainWindowPlace(const QRect &place, bool maximised)
{
    if (place == mainWindowPlace() && maximised == MainMaximised)
        return;
    MainLeft = place.left();
    MainTop = place.top();
    MainWidth = place.width();
    MainHeight = place.height();
    MainMaximised = maximised;
    emit changed(Key::WindowPlaces);
}
