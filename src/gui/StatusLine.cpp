#include "StatusLine.h"

#include "app/MainControls.h"
#include "app/UpdateFlow.h"
#include "base/SharedState.h"
#include "net/UdpListener.h"
#include "output/SignStatus.h"
#include "output/Signs.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace {

QLabel *namedLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

StatusLine::StatusLine(const SharedState &state, const SignStatus &sign, const Signs &signs,
                       const UdpListener &listener, const UpdateFlow &updates, QWidget *parent)
    : QFrame(parent)
    , m_state(state)
    , m_sign(sign)
    , m_signs(signs)
    , m_listener(listener)
    , m_updates(updates)
    , m_display(namedLabel("StatusDisplay", this))
    , m_address(namedLabel("StatusAddress", this))
    , m_signList(namedLabel("StatusSigns", this))
    , m_host(namedLabel("StatusHost", this))
    , m_update(namedLabel("StatusUpdate", this))
    , m_refused(namedLabel("StatusRefused", this))
    , m_progress(new QProgressBar(this))
{
    setObjectName(QStringLiteral("StatusLine"));
    setFrameShape(QFrame::StyledPanel);
    m_progress->setObjectName(QStringLiteral("InitialisationProgress"));
    m_refused->setWordWrap(true); // its French text is long
    m_progress->setTextVisible(true);
    // A sign that does not answer says why, which may take more than the window's width.
    m_display->setWordWrap(true);

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setVerticalSpacing(2);
    // The display's state on a line of its own: its French text is longer than half the window.
    layout->addWidget(m_display, 0, 0, 1, 2);
    layout->addWidget(m_address, 1, 0);
    layout->addWidget(m_host, 1, 1);
    // Each sign's state, one a line, only when there is more than one.
    layout->addWidget(m_signList, 2, 0, 1, 2);
    layout->addWidget(m_update, 3, 0, 1, 2);
    layout->addWidget(m_refused, 4, 0, 1, 2);
    layout->addWidget(m_progress, 5, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    connect(&m_state, &SharedState::changed, this, [this](SharedState::Key key) {
        if (key == SharedState::Key::LANType || key == SharedState::Key::SelectedHost)
            refresh();
    });
    connect(&m_updates, &UpdateFlow::updateLoaded, this, &StatusLine::refresh);
    connect(&m_sign, &SignStatus::changed, this, &StatusLine::showSign);
    connect(&m_signs, &Signs::changed, this, &StatusLine::showSigns);
    connect(&m_listener, &UdpListener::refusalsCounted, this, &StatusLine::refresh);
    retranslate();
}

void StatusLine::retranslate()
{
    //% "Initialising the sign: %v of %m packets"
    m_progress->setFormat(qtTrId("IDS_3560"));
    refresh();
}

void StatusLine::showSign()
{
    const SignStatus &sign = m_sign;
    // The colour tells the state before the words do: red while pages are lost, amber while none is sent.
    QString style;
    switch (sign.state()) {
    case SignStatus::State::DisplayOff:
        style = QStringLiteral("color: #a04800; font-weight: bold;");
        break;
    case SignStatus::State::Waiting:
        break;
    case SignStatus::State::Answering:
        style = QStringLiteral("color: #00701a;");
        break;
    case SignStatus::State::NotAnswering:
        style = QStringLiteral("color: #b00000; font-weight: bold;");
        break;
    }
    m_display->setText(sign.text());
    m_display->setToolTip(sign.text());
    m_display->setStyleSheet(style);
}

void StatusLine::showSigns()
{
    QStringList lines;
    if (m_signs.count() > 1) {
        for (const Signs::Entry &sign : m_signs.entries()) {
            //% "Sign %1 at %2: %3"
            lines.append(qtTrId("IDS_5000").arg(sign.number).arg(sign.address, sign.status->summary()));
        }
    }
    m_signList->setVisible(!lines.isEmpty());
    m_signList->setText(lines.join(u'\n'));
}

void StatusLine::refresh()
{
    const SharedState &s = m_state;
    showSign();
    showSigns();
    const bool wired = s.lanType() == Connection::Wired;
    //% "Sign: %1 port %2 (%3)"
    m_address->setText(qtTrId("IDS_3563")
                           .arg(wired ? s.settings().WiredIP : s.settings().WifiIP)
                           .arg(wired ? s.settings().WiredPort : s.settings().WifiPort)
                           .arg(MainControls::portCaption(wired ? 1 : 0)));
    const QString host = s.selectedHost();
    if (host.isEmpty()) {
        //% "Following every recorder"
        m_host->setText(qtTrId("IDS_3564"));
    } else {
        //% "Following the recorder %1"
        m_host->setText(qtTrId("IDS_3565").arg(host));
    }
    const QDateTime last = m_updates.lastUpdate();
    if (last.isNull()) {
        //% "No update received yet"
        m_update->setText(qtTrId("IDS_3566"));
    } else {
        //% "Last update received at %1"
        m_update->setText(qtTrId("IDS_3567").arg(last.toString(QStringLiteral("HH:mm:ss"))));
    }
    const UdpListener &listener = m_listener;
    m_refused->setVisible(!listener.recorders().admitsAny());
    //% "Only the listed recorders are heard; datagrams from other senders ignored: %1"
    m_refused->setText(qtTrId("IDS_4211").arg(listener.refusedCount(Refusal::NotARecorder)));
}
