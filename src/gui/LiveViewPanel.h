#pragma once

#include "web/LiveViewStart.h"

#include <QFrame>

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TDM;

// The "Live view" box: starts and stops the board's web page and shows its address as text and as a
// QR code for the phones in the stands. A port that cannot be bound is told in the box, whole, with an
// offer to take a free port instead.
class LiveViewPanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int DefaultPort = 8080; // when the command line gave no --web-port
    static constexpr int QrSize = 80; // at most, in pixels

    explicit LiveViewPanel(TDM &dm, QWidget *parent = nullptr);
    ~LiveViewPanel() override;

    // Takes the view the command line started, which then runs until unticked, or shows why it could not
    // start.
    void adopt(OpenedLiveView opened);
    LiveView *liveView() const { return m_view.get(); }
    void retranslate();

private slots:
    void CbLiveViewClick(bool checked);
    void BtnLiveViewFreePortClick();

private:
    // True when the view runs; otherwise the box shows why and offers a free port.
    bool open(quint16 port);
    void showFailure(const QString &error, bool offerFreePort);
    void showAddress();

    TDM &m_dm;
    std::unique_ptr<LiveView> m_view;
    QCheckBox *CbLiveView;
    QLabel *LblLiveViewUrl;
    QLabel *ImgLiveViewQr;
    QLabel *LblLiveViewError;
    QPushButton *BtnLiveViewFreePort;
};
