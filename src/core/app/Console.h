#pragma once

#include "ConsoleCommand.h"
#include "LineReader.h"

#include <QObject>
#include <functional>

class MainControls;
class TDM;

// The headless operator's console: one command per line on standard input does what the main
// window's controls do. Every command answers with one line in the interface language: what it did
// (the new value, and the old one), or why it refused (the value and what is allowed), the latter
// beginning with the word for "error". No input can stop the program except "quit".
class Console : public QObject
{
    Q_OBJECT

public:
    using Output = std::function<void(const QString &line)>;

    Console(TDM &dm, MainControls &controls, QObject *parent = nullptr);

    // Replies go to standard output unless redirected here.
    void setOutput(Output output) { m_output = std::move(output); }
    // Reads commands from fd; the end of the input ends the console, not the program.
    void start(int fd = 0);

    void handleLine(const QString &line);
    QStringList execute(const ConsoleCommand &command);
    // What the main window's status line shows, then the settings and the state.
    QStringList status() const;
    // One line for each sign: number, address, state, packets taken, last error.
    QStringList signs() const;

signals:
    void quitRequested();
    // The input has ended; the console reads no more.
    void finished();

private:
    QString initialise();
    QString brightness(int level);
    QString style(int index);
    QString display(bool on);
    QString logging(bool on);
    QString port(int index);
    QString number(ConsoleCommand::Kind kind, int value);
    QString half(const QString &text);
    QString logo(bool on);
    QString runTest(TestPage page);
    QString follow(const QString &host);
    QString language();
    QString showScoreboard();
    // The reply comes at once, the answers when the scan ends.
    QString scan(const QString &address);
    QString scanResult() const;
    QStringList hosts() const;
    QString followed() const;
    QString connection() const;
    QString queuedSince(qsizetype before) const;
    void print(const QStringList &lines) const;

    TDM &m_dm;
    MainControls &m_controls;
    LineReader m_reader;
    Output m_output;
    bool m_quitting = false;
    bool m_scanAsked = false;
};
