#pragma once

#include "LiveView.h"
#include "app/LiveViewService.h"

#include <memory>

class ErrorReport;
class EventSource;
struct SharedState;
class SignModel;
struct StartOptions;

// The live view behind the operator's box: binds on the command line's address (every interface when none).
// A port that cannot be bound is reported through ErrorReport, naming its holder when the system does.
class LiveViewServer final : public LiveViewService
{
    Q_OBJECT

public:
    // events: the competition data served beside the board; none when null.
    LiveViewServer(const StartOptions &options, const SignModel &sign, const SharedState &state, ErrorReport &errors,
                   const EventSource *events = nullptr, QObject *parent = nullptr);
    ~LiveViewServer() override;

    // Starts the view when the command line asks for it and prints the address to give out. A port that
    // cannot be bound is reported and the program goes on without the view.
    void startAsAsked();

    bool start(quint16 port) override;
    void stop() override;
    bool isRunning() const override { return m_view != nullptr; }
    quint16 port() const override;
    QString url() const override;
    QString error() const override { return m_error; }

private:
    const StartOptions &m_options;
    const SignModel &m_sign;
    const SharedState &m_state;
    ErrorReport &m_errors;
    const EventSource *m_events;
    std::unique_ptr<LiveView> m_view;
    QString m_error;
};
