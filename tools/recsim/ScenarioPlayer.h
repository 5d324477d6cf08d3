#pragma once

#include "Recorder.h"
#include "Scenario.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

class UpdateServer;

struct PlayerOptions
{
    QHostAddress target = QHostAddress(QHostAddress::LocalHost);
    quint16 udpPort = 58091;
    QString serverAddress = QStringLiteral("127.0.0.1"); // field 4 of "UPDATE"
    double speed = 1.0;
    bool loop = false;
    bool quiet = false;
    int fetchWaitMs = 3000;
};

// Plays the steps in order, each after its delay. All recorders share one transfer server, so a
// step waits until the last announced update file has been fetched (or fetchWaitMs has passed)
// before it may replace that file; this also keeps messages in the order of the scenario.
class ScenarioPlayer : public QObject
{
    Q_OBJECT

public:
    ScenarioPlayer(const Scenario &scenario, const PlayerOptions &options, UpdateServer &server,
                   QObject *parent = nullptr);

    void start();

signals:
    void finished();

private:
    void advance();
    void scheduleNext();
    void run(const ScenarioStep &step);
    void send(const QByteArray &datagram, const QString &note = {});
    void fileServed(const QString &peer, qsizetype size);
    void releaseFetchWait();
    void log(const QString &text) const;

    QList<Recorder> m_recorders;
    QList<ScenarioStep> m_steps;
    PlayerOptions m_options;
    UpdateServer &m_server;
    QUdpSocket m_socket;
    QTimer m_stepTimer;
    QTimer m_fetchTimer;
    QElapsedTimer m_elapsed;
    qsizetype m_next = 0;
    bool m_awaitingFetch = false;
    bool m_blocked = false;
};
