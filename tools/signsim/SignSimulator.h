#pragma once

#include "FramePrinter.h"
#include "sign/SignState.h"

#include <QObject>

struct SimulatorOptions
{
    bool quiet = false;
    bool brief = false; // a run of blank frames, or of frames like the last one shown, prints as one line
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
    // Prints the line of a run of frames still being counted.
    void finish();
    void setPngPath(const QString &path) { m_options.pngPath = path; }
    int errors() const { return m_state.errors(); }

    static void print(FILE *stream, const QString &text);
    static QString hexDump(const QByteArray &bytes);

private:
    // Frames not shown in full under --brief: blank ones, or ones that look like the last one shown.
    struct Run
    {
        enum Kind { None, Blank, Unchanged } kind = None;
        int first = 0;
        int last = 0;
    };

    void show(const QTime &now);
    void extendRun(Run::Kind kind);

    SimulatorOptions m_options;
    FramePrinter m_printer;
    SignState m_state;
    Run m_run;
    QStringList m_lastShown; // body of the last frame printed in full; empty after a blank run
};
