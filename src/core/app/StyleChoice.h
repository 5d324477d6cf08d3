#pragma once

#include "base/Codes.h"

#include <QObject>

class Board;
class Boards;
struct SharedState;

// The main window's "ScoreBoard Style" group (RgpStyle) without its widget: "One event",
// "Circuit event", "Dual events". Ingestion and configuration messages set it from code exactly
// as the operator's click does; the GUI binds a radio group to it.
class StyleChoice : public QObject
{
    Q_OBJECT

public:
    static constexpr int ItemCount = 3;

    StyleChoice(SharedState &state, Boards &boards, QObject *parent = nullptr);

    int index() const { return m_index; }
    // A position past the last entry selects the last one; a change applies the style.
    // Negative positions select nothing and are ignored.
    void setIndex(int position);
    // The style an update or a configuration message switches to: recorded even where the choice has no
    // position for it (dual events from an update), then selected as a click would.
    void switchTo(BoardStyle style);
    // False while a new style is applied.
    bool isEnabled() const { return m_enabled; }

    // Records the style and replaces an open dive board by the board of the new style.
    void applyStyle();
    // The toolbar's "Scoreboard" button: shows the style's board without composing its page.
    void showScoreboard();

    // The dive board of a style: individual or synchro, three stations, dual; none for dual events entered by
    // an update and for unknown codes.
    Board *boardForStyle(BoardStyle style) const;

signals:
    void indexChanged(int index);
    void enabledChanged(bool enabled);

private:
    void setEnabled(bool enabled);

    SharedState &m_state;
    Boards &m_boards;
    int m_index = 0;
    bool m_enabled = true;
};
