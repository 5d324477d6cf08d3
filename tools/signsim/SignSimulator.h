#pragma once

#include "FramePrinter.h"
#include "display/SignState.h"

#include <QObject>

struct SimulatorOptions
{
    bool quiet = false;
    bool colour = false;
    QString statePath; // empty: no state file
    QString pngPath; // empty: no image
};

// The sign's reaction to each packet: parse it whole, apply it only when it is good, then show
// the frame and write the state file and image.
class SignSimulator : public QObject
{
    Q_OBJECT

public:
    explicit SignSimulator(const SimulatorOptions &options, QObject *parent = nullptr);

    void handlePacket(const QByteArray &bytes, const QString &connectionProblem);
    void writeFiles();
    void setPngPath(const QString &path) { m_options.pngPath = path; }
    int errors() const { return m_state.errors(); }

    static void print(FILE *stream, const QString &text);
    static QString hexDump(const QByteArray &bytes);

private:
    SimulatorOptions m_options;
    FramePrinter m_printer;
    SignState m_state;
};
