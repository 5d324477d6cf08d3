#include "Windows.h"

#include "BoardWindow.h"
#include "TfrmHosts.h"
#include "TfrmMain.h"
#include "app/TDM.h"

#include <QScreen>

Windows::Windows(TDM &dm, MainControls &controls)
    : m_main(std::make_unique<TfrmMain>(dm, controls))
    , m_hosts(new TfrmHosts(dm, m_main.get()))
{
    // Closing the main window ends the program; no other window does.
    m_main->setAttribute(Qt::WA_QuitOnClose, true);
    m_hosts->setAttribute(Qt::WA_QuitOnClose, false);
    QObject::connect(m_main.get(), &TfrmMain::hostsRequested, m_hosts, &TfrmHosts::exec);
    // Boards::all() holds the boards in the order their windows are created.
    for (Board *board : dm.boards().all())
        m_boards.push_back(std::make_unique<BoardWindow>(*board, dm.localisation()));
}

Windows::~Windows() = default;

void Windows::show()
{
    if (const QScreen *screen = m_main->screen()) {
        QRect placed = m_main->frameGeometry();
        placed.moveCenter(screen->availableGeometry().center());
        m_main->move(placed.topLeft());
    }
    m_main->show();
}
