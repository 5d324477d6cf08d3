#pragma once

#include <QFrame>

#include <memory>

class LiveView;
class QCheckBox;
class QLabel;
class TDM;

// The "Live view" box: starts and stops the board's web page and shows its address as text and as a
// QR code for the phones in the stands.
class LiveViewPanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int DefaultPort = 8080; // when the command line gave no --web-port
    static constexpr int QrSize = 80; // at most, in pixels

    explicit LiveViewPanel(TDM &dm, QWidget *parent = nullptr);
    ~LiveViewPanel() override;

    // Takes the view the command line started, which then runs until unticked.
    void adopt(std::unique_ptr<LiveView> view);
    LiveView *liveView() const { return m_view.get(); }
    void retranslate();

private slots:
    void CbLiveViewClick(bool checked);

private:
    void showAddress();

    TDM &m_dm;
    std::unique_ptr<LiveView> m_view;
    QCheckBox *CbLiveView;
    QLabel *LblLiveViewUrl;
    QLabel *ImgLiveViewQr;
};
