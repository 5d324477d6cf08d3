#pragma once

#include <QDialog>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class HostChoice;
class HostScan;
class Localisation;
class QVBoxLayout;
struct SharedState;

// The Hosts window: the scan for recorders and the choice of the one to follow. A view over the core's
// HostChoice and HostScan; created hidden at start-up, shown modally from the main window's toolbar,
// hidden again on close.
class TfrmHosts : public QDialog
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 262;
    static constexpr int ClientHeight = 548;

    TfrmHosts(HostChoice &choice, HostScan &hostScan, const Localisation &localisation, const SharedState &state,
              QWidget *parent = nullptr);
    ~TfrmHosts() override;

    void scan();
    void takeBroadcastAddress();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildToolbar(QVBoxLayout *layout);
    void buildTexts(QVBoxLayout *layout);
    void rebuildItems();
    void retranslate();
    void setBusy(bool busy);

    HostChoice &m_choice;
    HostScan &m_hostScan;
    const SharedState &m_state;
    QAction *m_close = nullptr;
    QAction *m_scan = nullptr;
    QGroupBox *m_rgpHosts = nullptr;
    QVBoxLayout *m_items = nullptr;
    QButtonGroup *m_buttons = nullptr;
    QLabel *m_lbl1 = nullptr;
    QLabel *m_lbl2 = nullptr;
    QLabel *m_lbl3 = nullptr;
    QLabel *m_lbl4 = nullptr;
    QLabel *m_lblBroadcastIP = nullptr;
    QLineEdit *m_edtBroadcastIP = nullptr;
    bool m_busy = false;
};
