#include "LiveViewPanel.h"

#include "QrCodeImage.h"
#include "app/TDM.h"
#include "web/LiveViewStart.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QSignalBlocker>

LiveViewPanel::LiveViewPanel(TDM &dm, QWidget *parent)
    : QFrame(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("LiveViewPanel"));
    setFrameShape(QFrame::StyledPanel);
    CbLiveView = new QCheckBox(this);
    CbLiveView->setObjectName(QStringLiteral("CbLiveView"));
    LblLiveViewUrl = new QLabel(this);
    LblLiveViewUrl->setObjectName(QStringLiteral("LblLiveViewUrl"));
    LblLiveViewUrl->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ImgLiveViewQr = new QLabel(this);
    ImgLiveViewQr->setObjectName(QStringLiteral("ImgLiveViewQr"));
    // The box keeps its size whether the code shows or not, so the window does not jump.
    ImgLiveViewQr->setFixedSize(QrSize, QrSize);
    ImgLiveViewQr->setAlignment(Qt::AlignCenter);

    // The address has a line of its own under the box and the code: beside the code it would widen the
    // window's right column.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 4, 4, 4);
    layout->setVerticalSpacing(2);
    layout->addWidget(CbLiveView, 0, 0, Qt::AlignTop);
    layout->addWidget(ImgLiveViewQr, 0, 1);
    layout->addWidget(LblLiveViewUrl, 1, 0, 1, 2);
    layout->setColumnStretch(0, 1);

    connect(CbLiveView, &QCheckBox::toggled, this, &LiveViewPanel::CbLiveViewClick);
    // The host scan may find the sign's side of the machine after the view started.
    connect(&dm.state(), &SharedState::changed, this, &LiveViewPanel::showAddress);
    retranslate();
    showAddress();
}

LiveViewPanel::~LiveViewPanel() = default;

void LiveViewPanel::adopt(std::unique_ptr<LiveView> view)
{
    m_view = std::move(view);
    const QSignalBlocker blocker(CbLiveView);
    CbLiveView->setChecked(m_view != nullptr);
    showAddress();
}

void LiveViewPanel::retranslate()
{
    //% "Live view"
    CbLiveView->setText(qtTrId("IDS_3802"));
    //% "Phones and browsers on the venue network open this address"
    ImgLiveViewQr->setToolTip(qtTrId("IDS_3803"));
}

void LiveViewPanel::CbLiveViewClick(bool checked)
{
    if (checked) {
        const int port = m_dm.options().webPort >= 0 ? m_dm.options().webPort : DefaultPort;
        m_view = openLiveView(m_dm, quint16(port));
        if (!m_view) {
            // openLiveView has told the operator why.
            const QSignalBlocker blocker(CbLiveView);
            CbLiveView->setChecked(false);
        }
    } else {
        m_view.reset(); // closes the port and every viewer's socket
    }
    showAddress();
}

void LiveViewPanel::showAddress()
{
    if (!m_view) {
        LblLiveViewUrl->clear();
        ImgLiveViewQr->clear();
        return;
    }
    const QString url = liveViewUrl(m_dm, m_view->port());
    if (url == LblLiveViewUrl->text())
        return;
    LblLiveViewUrl->setText(url);
    ImgLiveViewQr->setPixmap(QPixmap::fromImage(QrCodeImage::draw(url, QrSize)));
}
