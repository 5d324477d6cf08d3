/*
 * Builds one Sign record per sign and, with two or more signs, a SignSender for each that the
 * output fans items out to. The first sign borrows the output's link and status; each further sign
 * owns a TcpSignLink and a SignStatus whose display flag follows UseDisplay. add() ties every
 * sign's link failures and status changes to this object's changed signal. m_signs owns the
 * records for the object's lifetime, so the pointers to them held by the lambdas and senders stay
 * valid.
 */
#include "Signs.h"

#include "SignOutput.h"
#include "SignRecovery.h"
#include "SignSender.h"
#include "TcpSignLink.h"
#include "base/SharedState.h"

#include <algorithm>

struct Signs::Sign
{
    int number = 1;
    // A further sign's own parts; the first sign's are the output's.
    std::unique_ptr<TcpSignLink> ownLink;
    std::unique_ptr<SignStatus> ownStatus;
    SignTransport *link = nullptr;
    SignStatus *status = nullptr;
    std::unique_ptr<SignSender> sender;
    std::unique_ptr<SignRecovery> recovery;
    SignSender::AddressOf address;
    QString lastError;
};

Signs::Signs(SharedState &state, PacketLog &log, const SignModel &model, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_log(log)
    , m_model(model)
{
}

Signs::~Signs() = default;

void Signs::setUp(SignOutput &output, SignTransport &firstLink, SignStatus &firstStatus,
                  const QList<Settings::SignAddress> &further, int timeoutMs)
{
    auto first = std::make_unique<Sign>();
    first->link = &firstLink;
    first->status = &firstStatus;
    // Read at each call, so a switch between wired and wireless changes the first sign's address
    // without setting up again.
    first->address = [this] {
        const bool wired = m_state.lanType() == Connection::Wired;
        const Settings &s = m_state.settings();
        return SignSender::Address{wired ? s.WiredIP : s.WifiIP, quint16(wired ? s.WiredPort : s.WifiPort)};
    };
    add(std::move(first));
    for (const Settings::SignAddress &address : further) {
        auto sign = std::make_unique<Sign>();
        sign->number = address.number;
        sign->ownLink = std::make_unique<TcpSignLink>(timeoutMs);
        sign->ownStatus = std::make_unique<SignStatus>();
        sign->link = sign->ownLink.get();
        sign->status = sign->ownStatus.get();
        // Captured by value: later changes to the settings do not reach this sign.
        sign->address = [ip = address.ip, port = quint16(address.port)] { return SignSender::Address{ip, port}; };
        sign->status->setDisplayOn(m_state.useDisplay());
        connect(sign->link, &SignTransport::sent, sign->status, &SignStatus::packetDelivered);
        connect(sign->link, &SignTransport::failed, sign->status, &SignStatus::packetLost);
        connect(sign->link, &SignTransport::failed, this, &Signs::failed);
        add(std::move(sign));
    }
    // With one sign no senders are made, so packetsWaiting() stays zero and the output keeps
    // sending through the first link.
    if (m_signs.size() < 2)
        return; // one sign: the output sends as it always has
    QList<SignSender *> senders;
    for (const std::unique_ptr<Sign> &sign : m_signs) {
        sign->sender
            = std::make_unique<SignSender>(sign->number, m_state, m_log, *sign->link, *sign->status, sign->address);
        connect(sign->sender.get(), &SignSender::fellBehind, this, &Signs::failed);
        // Only further signs get a recovery here. It prepends to that sign's backlog, so what the
        // model holds goes out before the items already waiting for the sign.
        if (sign->ownStatus) {
            // The first sign's recovery is the output's, for every sign; a further sign's is its own.
            sign->recovery = std::make_unique<SignRecovery>(m_model, sign->sender->backlog());
            connect(sign->status, &SignStatus::answeringAgain, this,
                    [recovery = sign->recovery.get()] { recovery->resend(); });
        }
        senders.append(sign->sender.get());
    }
    output.fanOutTo(senders);
    connect(&m_state, &SharedState::changed, this, [this](SharedState::Key key) {
        if (key != SharedState::Key::UseDisplay)
            return;
        // Only the further signs' statuses are switched here; the first sign's status belongs to
        // the output.
        for (const std::unique_ptr<Sign> &sign : m_signs) {
            if (sign->ownStatus)
                sign->ownStatus->setDisplayOn(m_state.useDisplay());
        }
    });
}

void Signs::add(std::unique_ptr<Sign> sign)
{
    Sign *added = sign.get();
    // Keeps the error text per sign for entries(), the first sign included, whose errors the
    // output reports.
    connect(added->link, &SignTransport::failed, this, [this, added](const QString &error) {
        added->lastError = error;
        emit changed();
    });
    connect(added->status, &SignStatus::changed, this, &Signs::changed);
    m_signs.push_back(std::move(sign));
}

QList<Signs::Entry> Signs::entries() const
{
    QList<Entry> list;
    for (const std::unique_ptr<Sign> &sign : m_signs) {
        const SignSender::Address a = sign->address();
        list.append({sign->number, QStringLiteral("%1:%2").arg(a.ip).arg(a.port), sign->status, sign->lastError});
    }
    return list;
}

qsizetype Signs::packetsWaiting() const
{
    // The largest pair count over all senders, pauses not counted: backlogs of 3 and 7 pairs give
    // 7.
    qsizetype most = 0;
    for (const std::unique_ptr<Sign> &sign : m_signs) {
        if (sign->sender)
            most = std::max(most, sign->sender->backlog().pairCount());
    }
    return most;
}
