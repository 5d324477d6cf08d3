#pragma once

#include <memory>
#include <vector>

class Board;
class BoardWindow;
class MainControls;
class TDM;
class TfrmHosts;
class TfrmMain;
class WindowPlaces;

// Every window of the program, created hidden at start-up in the program's
// order and kept until shut-down: the main window, the hosts window, then one
// window per board.
class Windows
{
public:
    Windows(TDM &dm, MainControls &controls);
    ~Windows();

    // Shows the main window where the operator left it, or in the middle of its screen.
    void show();

    TfrmMain &main() const { return *m_main; }
    TfrmHosts &hosts() const { return *m_hosts; }
    const std::vector<std::unique_ptr<BoardWindow>> &boards() const { return m_boards; }
    BoardWindow *windowOf(const Board &board) const;

private:
    std::unique_ptr<TfrmMain> m_main;
    TfrmHosts *m_hosts; // the main window's child, so that it opens over it
    std::vector<std::unique_ptr<BoardWindow>> m_boards;
    std::unique_ptr<WindowPlaces> m_places;
};
