#include "LiveViewPanel.h"

#include "QrCodeImage.h"
#include "app/LiveViewService.h"
#include "base/SharedState.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QLabel *addressLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel *codeLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // The box keeps its size whether the codes show or not, so the window does not jump; only a failure to start
    // takes their place.
    label->setFixedSize(LiveViewPanel::QrSize, LiveViewPanel::QrSize);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

LiveViewPanel::LiveViewPanel(int webPort, const SharedState &state, QWidget *parent)
    : QFrame(parent)
    , m_webPort(webPort)
{
    setObjectName(QStringLiteral("LiveViewPanel"));
    setFrameShape(QFrame::StyledPanel);
    CbLiveView = new QCheckBox(this);
    CbLiveView->setObjectName(QStringLiteral("CbLiveView"));
    LblLiveViewUrl = addressLabel("LblLiveViewUrl", this);
    ImgLiveViewQr = codeLabel("ImgLiveViewQr", this);
    LblOverlayUrl = addressLabel("LblOverlayUrl", this);
    ImgOverlayQr = codeLabel("ImgOverlayQr", this);
    LblLiveViewError = new QLabel(this);
    LblLiveViewError->setObjectName(QStringLiteral("LblLiveViewError"));
    LblLiveViewError->setWordWrap(true);
    LblLiveViewError->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LblLiveViewError->setStyleSheet(QStringLiteral("color: #b00000;"));
    LblLiveViewError->hide();
    BtnLiveViewFreePort = new QPushButton(this);
    BtnLiveViewFreePort->setObjectName(QStringLiteral("BtnLiveViewFreePort"));
    BtnLiveViewFreePort->hide();

    // The box, then the two codes side by side (beside the box they would widen the window's right column), then
    // their addresses in the same order, each on a line of its own. No captions: the box would grow into the test
    // pages; the tooltips and the addresses tell the codes apart.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(6, 2, 4, 2);
    layout->setVerticalSpacing(0);
    layout->setHorizontalSpacing(12);
    layout->addWidget(CbLiveView, 0, 0, 1, 3);
    layout->addWidget(ImgLiveViewQr, 1, 0);
    layout->addWidget(ImgOverlayQr, 1, 1);
    // Why the view could not start, where the codes would be: the box does not grow into the test pages.
    layout->addWidget(LblLiveViewError, 1, 0, 1, 3);
    layout->addWidget(BtnLiveViewFreePort, 2, 0, 1, 3, Qt::AlignLeft);
    layout->addWidget(LblLiveViewUrl, 3, 0, 1, 3);
    layout->addWidget(LblOverlayUrl, 4, 0, 1, 3);
    layout->setColumnStretch(2, 1);

    connect(CbLiveView, &QCheckBox::toggled, this, &LiveViewPanel::switchLiveView);
    connect(BtnLiveViewFreePort, &QPushButton::clicked, this, &LiveViewPanel::openOnFreePort);
    // The host scan may find the sign's side of the machine after the view started.
    connect(&state, &SharedState::changed, this, &LiveViewPanel::showAddress);
    retranslate();
    showAddress();
}

LiveViewPanel::~LiveViewPanel() = default;

void LiveViewPanel::adopt(LiveViewService &service)
{
    m_service = &service;
    showFailure(service.error(), m_webPort != 0);
    const QSignalBlocker blocker(CbLiveView);
    CbLiveView->setChecked(service.isRunning());
    showAddress();
}

const LiveViewService *LiveViewPanel::liveView() const
{
    return m_service && m_service->isRunning() ? m_service : nullptr;
}

void LiveViewPanel::retranslate()
{
    //% "Live view"
    CbLiveView->setText(qtTrId("IDS_3802"));
    //% "Phones and browsers on the venue network open this address"
    ImgLiveViewQr->setToolTip(qtTrId("IDS_3803"));
    //% "Streaming programs (OBS, vMix, CasparCG) add this address as a browser source of 1920×1080"
    ImgOverlayQr->setToolTip(qtTrId("IDS_4950"));
    LblOverlayUrl->setToolTip(ImgOverlayQr->toolTip());
    LblLiveViewUrl->setToolTip(ImgLiveViewQr->toolTip());
    //% "Use a free port"
    BtnLiveViewFreePort->setText(qtTrId("IDS_4805"));
    //% "Start the live view on a port the system picks; the address and the code show it"
    BtnLiveViewFreePort->setToolTip(qtTrId("IDS_4806"));
}

void LiveViewPanel::switchLiveView(bool checked)
{
    if (checked) {
        const int port = m_webPort >= 0 ? m_webPort : DefaultPort;
        open(quint16(port));
    } else {
        if (m_service)
            m_service->stop(); // closes the port and every viewer's socket
        showFailure({}, false);
    }
    showAddress();
}

void LiveViewPanel::openOnFreePort()
{
    if (open(0)) {
        const QSignalBlocker blocker(CbLiveView);
        CbLiveView->setChecked(true);
    }
    showAddress();
}

bool LiveViewPanel::open(quint16 port)
{
    const bool started = m_service && m_service->start(port);
    // A free port is offered unless a free port is what failed.
    showFailure(m_service ? m_service->error() : QString(), port != 0);
    if (!started) {
        const QSignalBlocker blocker(CbLiveView);
        CbLiveView->setChecked(false);
    }
    return started;
}

void LiveViewPanel::showFailure(const QString &error, bool offerFreePort)
{
    // The error report has it too; here it stands whole, beside the box it concerns.
    LblLiveViewError->setText(error);
    LblLiveViewError->setVisible(!error.isEmpty());
    BtnLiveViewFreePort->setVisible(!error.isEmpty() && offerFreePort);
    for (QLabel *code : {ImgLiveViewQr, ImgOverlayQr})
        code->setVisible(error.isEmpty());
}

void LiveViewPanel::showAddress()
{
    if (!liveView()) {
        for (QLabel *label : {LblLiveViewUrl, ImgLiveViewQr, LblOverlayUrl, ImgOverlayQr})
            label->clear();
        // An empty line would still take its height from the test pages above.
        LblLiveViewUrl->hide();
        LblOverlayUrl->hide();
        return;
    }
    LblLiveViewUrl->show();
    LblOverlayUrl->show();
    const QString url = m_service->url();
    if (url == LblLiveViewUrl->text())
        return;
    // The view's address ends with "/": the overlay is its page "overlay".
    const QString overlay = url + QLatin1String("overlay");
    LblLiveViewUrl->setText(url);
    ImgLiveViewQr->setPixmap(QPixmap::fromImage(QrCodeImage::draw(url, QrSize)));
    LblOverlayUrl->setText(overlay);
    ImgOverlayQr->setPixmap(QPixmap::fromImage(QrCodeImage::draw(overlay, QrSize)));
}
