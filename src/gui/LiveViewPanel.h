#pragma once

#include <QFrame>

class LiveViewService;
class QCheckBox;
class QLabel;
class QPushButton;
struct SharedState;

// The "Live view" box: starts and stops the board's web page and shows its address as text and as a
// QR code for the phones in the stands, and beside it the broadcast overlay's address for streaming programs. A port
// that cannot be bound is told in the box, whole, with an offer to take a free port instead.
class LiveViewPanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int DefaultPort = 8080; // when the command line gave no --web-port
    // At most, in pixels: two a module up to version 3 (37 modules with the quiet zone), which holds any IPv4
    // address of the overlay with its port.
    static constexpr int QrSize = 74;

    // webPort: the command line's --web-port, below 0 when it gave none.
    LiveViewPanel(int webPort, const SharedState &state, QWidget *parent = nullptr);
    ~LiveViewPanel() override;

    // Starts and stops this view from now on; shows it running as the command line started it, or why it
    // could not start. Until then the box starts nothing.
    void adopt(LiveViewService &service);
    // The view while it runs, else nullptr.
    const LiveViewService *liveView() const;
    void retranslate();

private:
    // The box ticked or cleared: the view starts on the chosen port, or stops.
    void switchLiveView(bool checked);
    // The offer taken: the view starts on a port the system picks.
    void openOnFreePort();
    // True when the view runs; otherwise the box shows why and offers a free port.
    bool open(quint16 port);
    void showFailure(const QString &error, bool offerFreePort);
    void showAddress();

    const int m_webPort;
    LiveViewService *m_service = nullptr;
    QCheckBox *CbLiveView;
    QLabel *LblLiveViewUrl;
    QLabel *ImgLiveViewQr;
    QLabel *LblOverlayUrl;
    QLabel *ImgOverlayQr;
    QLabel *LblLiveViewError;
    QPushButton *BtnLiveViewFreePort;
};
