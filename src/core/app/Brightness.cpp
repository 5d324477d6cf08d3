/*
 * Holds the selected brightness level and pushes it into the shared state, whose stored settings
 * give the level's colour, then queues text files B and A in that colour.
 */
#include "Brightness.h"

#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "sign/Packet.h"

#include <algorithm>

Brightness::Brightness(SharedState &state, OutputQueue &queue, QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_queue(queue)
{
}

void Brightness::setIndex(int level)
{
    level = std::clamp(level, 0, Levels - 1);
    // The comparison comes after clamping: setIndex(9) while already at 5 becomes 5 and queues
    // nothing.
    if (level == m_index)
        return;
    m_index = level;
    emit indexChanged(level);
    applyLevel();
}

void Brightness::applyLevel()
{
    m_state.setLumIndex(m_index);
    m_state.setBrightnessColour(m_state.settings().lumiere(m_index));
    queueTextFiles(m_state, m_queue);
}

void Brightness::queueTextFiles(const SharedState &state, OutputQueue &queue)
{
    queue.appendPair(QStringLiteral("## Write text file B (row 9 calls clock)"),
                     Packet::textFileB(state.brightnessColour()));
    queue.appendPauses(state.textFileSetting());
    queue.appendPair(QStringLiteral("## Write text file A (calling string files A to J .."),
                     Packet::textFileA(state.brightnessColour()));
    queue.appendPauses(state.textFileSetting());
}

void Brightness::showStoredLevel(SharedState &state)
{
    state.setBrightnessColour(state.settings().lumiere(state.lumIndex()));
}

void Brightness::applyStoredLevel()
{
    // A stored 8 is clamped to 5 and then written back as LumIndex 5. A stored 0 changes nothing
    // in setIndex, so the colour is still set here without rewriting the files.
    setIndex(m_state.lumIndex());
    m_state.setLumIndex(m_index);
    showStoredLevel(m_state);
}
