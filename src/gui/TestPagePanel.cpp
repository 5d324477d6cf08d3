#include "TestPagePanel.h"

#include "BusyFeedback.h"
#include "ClickableLabel.h"
#include "app/MainControls.h"

#include <QVBoxLayout>

TestPagePanel::TestPagePanel(MainControls &controls, BusyFeedback &busy, QWidget *parent)
    : QFrame(parent)
    , m_controls(controls)
    , m_busy(busy)
{
    setObjectName(QStringLiteral("Panel1"));
    setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 8, 4, 8);
    layout->setSpacing(7);

    // Built top to bottom in the panel's order.
    m_title = addHeading(true);
    m_fileA = addHeading(false);
    m_clear = addLabel("LblClear", &TestPagePanel::LblClearClick);
    m_message = addLabel("LblMessage", &TestPagePanel::LblMessageClick);
    m_dive = addLabel("LblDive", &TestPagePanel::LblDiveClick);
    m_synchro = addLabel("LblSynchro", &TestPagePanel::LblSynchroClick);
    m_result = addLabel("LblResult", &TestPagePanel::LblResultClick);
    m_blank = addLabel("LblBlankTest", &TestPagePanel::LblBlankTestClick);
    m_all = addLabel("LblAll", &TestPagePanel::LblAllClick);
    m_fileB = addHeading(false);
    m_countDown = addLabel("LblCountDownClock", &TestPagePanel::LblCountDownClockClick);
    m_fileC = addHeading(false);
    m_logo = addLabel("LblLogo", &TestPagePanel::LblLogoClick);
    layout->addStretch();

    connect(&m_controls, &MainControls::changed, this, &TestPagePanel::refresh);
    retranslate();
    refresh();
}

QLabel *TestPagePanel::addHeading(bool title)
{
    auto *heading = new QLabel(this);
    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    if (title)
        heading->setStyleSheet(QStringLiteral("color: #0000c0;"));
    else
        layout()->addItem(new QSpacerItem(0, 4));
    layout()->addWidget(heading);
    return heading;
}

ClickableLabel *TestPagePanel::addLabel(const char *name, void (TestPagePanel::*handler)())
{
    auto *label = new ClickableLabel(QLatin1String(name), this);
    label->setIndent(4);
    connect(label, &ClickableLabel::clicked, this, handler);
    layout()->addWidget(label);
    return label;
}

void TestPagePanel::retranslate()
{
    //% "Test Messages"
    m_title->setText(qtTrId("IDS_3530"));
    //% "Text file A"
    m_fileA->setText(qtTrId("IDS_3531"));
    //% "Clear the display"
    m_clear->setText(qtTrId("IDS_3532"));
    //% "Send a message"
    m_message->setText(qtTrId("IDS_3533"));
    //% "Send individual dive"
    m_dive->setText(qtTrId("IDS_3534"));
    //% "Send synchro dive"
    m_synchro->setText(qtTrId("IDS_3535"));
    //% "Send result"
    m_result->setText(qtTrId("IDS_3536"));
    //% "Blank test"
    m_blank->setText(qtTrId("IDS_3537"));
    //% "Send All to A"
    m_all->setText(qtTrId("IDS_3538"));
    //% "Text file B"
    m_fileB->setText(qtTrId("IDS_3539"));
    //% "Send next event"
    m_countDown->setText(qtTrId("IDS_3540"));
    //% "Text file C"
    m_fileC->setText(qtTrId("IDS_3541"));
    //% "Show the logo"
    m_logo->setText(qtTrId("IDS_3542"));
}

void TestPagePanel::refresh()
{
    m_logo->setEnabled(m_controls.logoTestEnabled());
}

void TestPagePanel::send(void (TestPages::*click)())
{
    m_controls.testPage(click);
    m_busy.afterAction();
}

void TestPagePanel::LblClearClick()
{
    send(&TestPages::LblClearClick);
}

void TestPagePanel::LblMessageClick()
{
    send(&TestPages::LblMessageClick);
}

void TestPagePanel::LblDiveClick()
{
    send(&TestPages::LblDiveClick);
}

void TestPagePanel::LblSynchroClick()
{
    send(&TestPages::LblSynchroClick);
}

void TestPagePanel::LblResultClick()
{
    send(&TestPages::LblResultClick);
}

void TestPagePanel::LblBlankTestClick()
{
    send(&TestPages::LblBlankTestClick);
}

void TestPagePanel::LblAllClick()
{
    send(&TestPages::LblAllClick);
}

void TestPagePanel::LblCountDownClockClick()
{
    send(&TestPages::LblCountDownClockClick);
}

void TestPagePanel::LblLogoClick()
{
    send(&TestPages::LblLogoClick);
}
