/*
 * Builds the main window's toolbar of seven tool buttons and gives them their captions. Each
 * button is made by addButton from the constructor's initialiser list, so the buttons sit left to
 * right in the order the header declares them. retranslate sets every caption and needs all
 * buttons to exist, which is why the constructor calls it last.
 */
#include "MainToolbar.h"

#include "ToolbarIcons.h"

#include <QToolButton>

// The QToolBar base is built before these initialisers run, so addButton may already parent and
// add widgets to it.
MainToolbar::MainToolbar(QWidget *parent)
    : QToolBar(parent)
    , SpTBXItemQuit(addButton("SpTBXItemQuit", "close-circle"))
    , SpTBXItemInitialise(addButton("SpTBXItemInitialise", "run"))
    , SpTBXItemScoreboard(addButton("SpTBXItemScoreboard", "presentation"))
    , SpTBXItemBoards(addButton("SpTBXItemBoards", "view-dashboard"))
    , SpTBXItemHosts(addButton("SpTBXItemHosts", "desktop-classic"))
    , SpTBXItemLanguage(addButton("SpTBXItemLanguage", "translate"))
    , SpTBXItemHelp(addButton("SpTBXItemHelp", "help-circle"))
{
    setObjectName(QStringLiteral("SpTBXToolbar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(24, 24));
    // Its menu opens at once, by click, Space or the arrow key.
    SpTBXItemBoards->setPopupMode(QToolButton::InstantPopup);
    retranslate();
}

QToolButton *MainToolbar::addButton(const char *name, const char *icon)
{
    // Parented to the toolbar, the button is deleted with it.
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    const QIcon picture = ToolbarIcons::icon(QLatin1String(icon));
    // Without the icon font the caption alone still says what the button does.
    button->setToolButtonStyle(picture.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
    button->setIcon(picture);
    button->setAutoRaise(true);
    // Each call appends, so the order of the initialisers is the order on screen.
    addWidget(button);
    return button;
}

void MainToolbar::retranslate()
{
    //% "Exit"
    SpTBXItemQuit->setText(qtTrId("IDS_3520"));
    //% "Initialise"
    SpTBXItemInitialise->setText(qtTrId("IDS_3521"));
    //% "Scoreboard"
    SpTBXItemScoreboard->setText(qtTrId("IDS_3522"));
    //% "Boards"
    SpTBXItemBoards->setText(qtTrId("IDS_4403"));
    //% "Hosts"
    SpTBXItemHosts->setText(qtTrId("IDS_3523"));
    //% "Language"
    SpTBXItemLanguage->setText(qtTrId("IDS_3524"));
    //% "Help"
    SpTBXItemHelp->setText(qtTrId("IDS_3525"));
}
