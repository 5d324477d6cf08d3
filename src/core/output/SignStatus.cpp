#include "SignStatus.h"

#include "base/Clock.h"
#include "base/TextCatalogue.h"

#include <utility>

namespace {

QString clockTime(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

void SignStatus::setDisplayOn(bool on)
{
    const State state = on ? State::Waiting : State::DisplayOff;
    if (state == m_state || (on && m_state != State::DisplayOff))
        return;
    // Switched on, the sign has yet to show whether it answers.
    m_state = state;
    m_since = QDateTime();
    m_cause.clear();
    m_lostSinceAnswering = 0;
    emit changed();
}

void SignStatus::packetDelivered()
{
    ++m_delivered;
    // A send that ends after the display was switched off changes nothing the operator must see.
    if (m_state == State::DisplayOff)
        return;
    const bool again = std::exchange(m_lostSinceDelivered, false);
    m_state = State::Answering;
    m_since = Clock::currentDateTime();
    m_cause.clear();
    m_lostSinceAnswering = 0;
    emit changed();
    if (again)
        emit answeringAgain();
}

void SignStatus::packetLost(const QString &cause)
{
    ++m_lost;
    m_lostSinceDelivered = true;
    if (m_state == State::DisplayOff)
        return;
    ++m_lostSinceAnswering;
    if (m_state != State::NotAnswering) {
        m_state = State::NotAnswering;
        m_since = Clock::currentDateTime();
    }
    m_cause = cause;
    emit changed();
}

void SignStatus::packetsDropped(int count)
{
    m_lost += count;
    m_lostSinceDelivered = true;
    if (m_state == State::DisplayOff)
        return;
    if (m_state == State::NotAnswering)
        m_lostSinceAnswering += count;
    emit changed();
}

QString SignStatus::text() const
{
    switch (m_state) {
    case State::DisplayOff:
        break;
    case State::Waiting:
        //% "Display on: nothing sent to the sign yet"
        return qtTrId("IDS_4110");
    case State::Answering:
        //% "Sign answering: last packet delivered at %1"
        return qtTrId("IDS_4111").arg(clockTime(m_since));
    case State::NotAnswering:
        //% "Sign not answering since %1 (lost packets: %2): %3"
        // The cause came in the language of its moment; it reads in today's.
        return qtTrId("IDS_4112")
            .arg(clockTime(m_since))
            .arg(m_lostSinceAnswering)
            .arg(TextCatalogue::instance().retranslated(m_cause));
    }
    //% "Display off: nothing reaches the sign"
    return qtTrId("IDS_3562");
}

QString SignStatus::summary() const
{
    switch (m_state) {
    case State::DisplayOff:
        break;
    case State::Waiting:
        //% "display on"
        return qtTrId("IDS_4113");
    case State::Answering:
        //% "sign answering"
        return qtTrId("IDS_4114");
    case State::NotAnswering:
        //% "sign not answering since %1"
        return qtTrId("IDS_4115").arg(clockTime(m_since));
    }
    //% "display off"
    return qtTrId("IDS_4116");
}
