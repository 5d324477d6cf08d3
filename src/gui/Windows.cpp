/*
 * Creates the program's windows from TDM and keeps them alive: the main window, the hosts dialog
 * as its child, one BoardWindow per board, and a WindowPlaces that checks the boards' stored
 * place. The main window's requests are routed here. hostsRequested opens the dialog modally, and
 * boardRequested brings the matching board window to the front.
 */
#include "Windows.h"

#include "BoardWindow.h"
#include "TfrmHosts.h"
#include "TfrmMain.h"
#include "WindowPlaces.h"
#include "app/TDM.h"

Windows::Windows(TDM &dm, MainControls &controls)
    : m_main(std::make_unique<TfrmMain>(dm.mainWindowParts(controls)))
    , m_hosts(new TfrmHosts(dm.hostChoice(), dm.hostScan(), dm.localisation(), dm.state(), m_main.get()))
{
    // Closing the main window ends the program; no other window does.
    m_main->setAttribute(Qt::WA_QuitOnClose, true);
    // Through Qt parenting the main window owns the dialog, so destroying m_main deletes it.
    m_hosts->setAttribute(Qt::WA_QuitOnClose, false);
    QObject::connect(m_main.get(), &TfrmMain::hostsRequested, m_hosts, &TfrmHosts::exec);
    // Boards::all() holds the boards in the order their windows are created.
    for (Board *board : dm.boards().all())
        m_boards.push_back(std::make_unique<BoardWindow>(*board, dm.state(), dm.localisation()));
    QObject::connect(m_main.get(), &TfrmMain::boardRequested, m_main.get(), [this](Board &board) {
        if (BoardWindow *window = windowOf(board))
            window->bringToFront();
    });
    m_places = std::make_unique<WindowPlaces>(*m_main, dm.state(), dm.errors());
    m_places->checkBoards(BoardWindow::DesignSize);
}

Windows::~Windows() = default;

BoardWindow *Windows::windowOf(const Board &board) const
{
    // Searches the windows in order and matches by board identity; returns nullptr when no window
    // was made for the board.
    for (const auto &window : m_boards) {
        if (&window->board() == &board)
            return window.get();
    }
    return nullptr;
}

void Windows::show()
{
    m_places->showMain();
}
