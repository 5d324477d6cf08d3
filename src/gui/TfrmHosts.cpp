#include "TfrmHosts.h"

#include "ToolbarIcons.h"
#include "base/Localisation.h"
#include "base/SharedState.h"
#include "net/HostChoice.h"
#include "net/HostScan.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QLabel *heading(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    label->setPalette(palette);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel *explanation(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

TfrmHosts::TfrmHosts(HostChoice &choice, HostScan &hostScan, const Localisation &localisation, const SharedState &state,
                     QWidget *parent)
    : QDialog(parent)
    , m_choice(choice)
    , m_hostScan(hostScan)
    , m_state(state)
{
    setObjectName(QStringLiteral("frmHosts"));
    // System menu only: a close box, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(ClientWidth, ClientHeight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    buildToolbar(layout);
    buildTexts(layout);

    connect(&choice, &HostChoice::changed, this, &TfrmHosts::rebuildItems);
    connect(m_buttons, &QButtonGroup::idClicked, &choice, &HostChoice::setMarked);
    connect(&m_hostScan, &HostScan::started, this, [this] { setBusy(true); });
    connect(&m_hostScan, &HostScan::finished, this, [this] { setBusy(false); });
    connect(&localisation, &Localisation::languageChanged, this, &TfrmHosts::retranslate);
    connect(m_edtBroadcastIP, &QLineEdit::editingFinished, this, &TfrmHosts::takeBroadcastAddress);

    m_edtBroadcastIP->setText(m_state.broadcastIP());
    retranslate();
}

TfrmHosts::~TfrmHosts()
{
    setBusy(false);
}

void TfrmHosts::buildToolbar(QVBoxLayout *layout)
{
    auto *toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("SpTBXToolbar"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setIconSize(QSize(32, 32));
    m_close = toolbar->addAction(ToolbarIcons::icon(QStringLiteral("home")), QString());
    m_close->setObjectName(QStringLiteral("SpTBXItemClose"));
    m_scan = toolbar->addAction(ToolbarIcons::icon(QStringLiteral("desktop-classic")), QString());
    m_scan->setObjectName(QStringLiteral("SpTBXItemScan"));
    connect(m_close, &QAction::triggered, this, &QDialog::close);
    connect(m_scan, &QAction::triggered, this, &TfrmHosts::scan);
    layout->addWidget(toolbar);
}

void TfrmHosts::buildTexts(QVBoxLayout *layout)
{
    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    layout->addLayout(body, 1);

    m_rgpHosts = new QGroupBox(this);
    m_rgpHosts->setObjectName(QStringLiteral("rgpHosts"));
    auto *frame = new QVBoxLayout(m_rgpHosts);
    frame->setContentsMargins(2, 2, 2, 2);
    // Many recorders stay reachable: the items scroll inside the group.
    auto *scroll = new QScrollArea(m_rgpHosts);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *list = new QWidget(scroll);
    m_items = new QVBoxLayout(list);
    m_items->setContentsMargins(4, 2, 4, 2);
    m_items->addStretch(1);
    scroll->setWidget(list);
    frame->addWidget(scroll);
    m_buttons = new QButtonGroup(this);
    body->addWidget(m_rgpHosts, 1);

    m_lbl1 = heading("lbl1", this);
    m_lbl3 = explanation("lbl3", this);
    m_lbl2 = heading("lbl2", this);
    m_lbl4 = explanation("lbl4", this);
    for (QLabel *label : {m_lbl1, m_lbl3, m_lbl2, m_lbl4})
        body->addWidget(label);
    body->addSpacing(6);

    m_lblBroadcastIP = new QLabel(this);
    m_lblBroadcastIP->setObjectName(QStringLiteral("lblBroadcastIP"));
    m_edtBroadcastIP = new QLineEdit(this);
    m_edtBroadcastIP->setObjectName(QStringLiteral("edtBroadcastIP"));
    m_lblBroadcastIP->setBuddy(m_edtBroadcastIP);
    body->addWidget(m_lblBroadcastIP);
    body->addWidget(m_edtBroadcastIP);
}

void TfrmHosts::retranslate()
{
    //% "Hosts"
    setWindowTitle(qtTrId("IDS_3900"));
    //% "&Close"
    m_close->setText(qtTrId("IDS_3901"));
    //% "&Scan for Hosts"
    m_scan->setText(qtTrId("IDS_3902"));
    //% "Available Hosts"
    m_rgpHosts->setTitle(qtTrId("IDS_3903"));
    //% "Normally"
    m_lbl1->setText(qtTrId("IDS_3904"));
    //% "It is not necessary to select a Host above. With no selection, this program will respond to all "
    //% "Updates on the LAN"
    m_lbl3->setText(qtTrId("IDS_3905"));
    //% "Parallel Events"
    m_lbl2->setText(qtTrId("IDS_3906"));
    //% "However, if you are running more than one event in parallel with more than one copy of Splashledger, "
    //% "you should select the Host to which this program should 'listen'."
    m_lbl4->setText(qtTrId("IDS_3907"));
    //% "Broadcast address:"
    m_lblBroadcastIP->setText(qtTrId("IDS_3908"));
    // "All" is the first item's text.
    rebuildItems();
}

void TfrmHosts::rebuildItems()
{
    const QStringList items = m_choice.items();
    QList<QAbstractButton *> buttons = m_buttons->buttons();
    while (buttons.size() > items.size()) {
        QAbstractButton *button = buttons.takeLast();
        m_buttons->removeButton(button);
        delete button;
    }
    for (qsizetype i = buttons.size(); i < items.size(); ++i) {
        auto *button = new QRadioButton(m_items->parentWidget());
        m_items->insertWidget(int(i), button);
        m_buttons->addButton(button, int(i));
        buttons.append(button);
    }
    // No item marked (during a scan) needs the group non-exclusive for a moment.
    m_buttons->setExclusive(false);
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Recorders name themselves: their names are shown as text, never as markup or a mnemonic.
        QString text = items.at(i);
        buttons.at(i)->setText(text.replace(QLatin1Char('&'), QStringLiteral("&&")));
        buttons.at(i)->setChecked(i == m_choice.marked());
    }
    m_buttons->setExclusive(true);
}

void TfrmHosts::showEvent(QShowEvent *event)
{
    m_edtBroadcastIP->setText(m_state.broadcastIP());
    m_rgpHosts->setEnabled(false);
    m_choice.markFollowed();
    m_rgpHosts->setEnabled(true);
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TfrmHosts::takeBroadcastAddress()
{
    m_hostScan.useBroadcastAddress(m_edtBroadcastIP->text());
}

void TfrmHosts::scan()
{
    // The toolbar takes no focus, so an address just typed would otherwise not be the one asked.
    takeBroadcastAddress();
    m_hostScan.scan();
}

void TfrmHosts::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
