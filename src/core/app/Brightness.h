#pragma once

#include <QObject>

class OutputQueue;
struct SharedState;

// The "Brightness" radio group: six levels, 0 "High" to 5 "Low". A new level rewrites text files B
// and A in the level's colour code; nothing else on the sign changes.
class Brightness : public QObject
{
    Q_OBJECT

public:
    static constexpr int Levels = 6;

    Brightness(SharedState &state, OutputQueue &queue, QObject *parent = nullptr);

    int index() const { return m_index; }
    // As a click on the group: a level outside 0 to 5 selects the nearest one; the level is applied
    // only when it changes.
    void setIndex(int level);
    // Records the level's colour and rewrites the text files in it.
    void applyLevel();

    // At start the group moves from its design level 0 to the stored LumIndex, which rewrites the
    // text files once for any stored level but 0.
    void applyStoredLevel();
    // The colour of the stored level, before the group exists.
    static void showStoredLevel(SharedState &state);

    // Text file B, then A, in the current BrightnessColour, each followed by its pauses: what a new
    // level sends, and the end of the initialisation.
    static void queueTextFiles(const SharedState &state, OutputQueue &queue);

signals:
    void indexChanged(int level);

private:
    SharedState &m_state;
    OutputQueue &m_queue;
    int m_index = 0;
};
