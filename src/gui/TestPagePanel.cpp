/*
 * Builds a framed column of bold headings and clickable labels, each label bound at construction
 * to one TestPage; a click asks MainControls to send that page and then tells BusyFeedback that an
 * action was taken. The widgets are created without text and captioned by retranslate, which the
 * owner can call again when the language changes. refresh keeps the logo label's enabled state in
 * step with MainControls; it runs once in the constructor and again on every
 * MainControls::changed.
 */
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
    // The layout is installed on the frame here, and addHeading and addLabel reach it only through
    // layout(), so every widget must be added after this line.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 8, 4, 8);
    layout->setSpacing(7);

    // Built top to bottom in the panel's order.
    m_title = addHeading(true);
    m_fileA = addHeading(false);
    m_clear = addLabel("LblClear", TestPage::Clear);
    m_message = addLabel("LblMessage", TestPage::Message);
    m_dive = addLabel("LblDive", TestPage::Dive);
    m_synchro = addLabel("LblSynchro", TestPage::Synchro);
    m_result = addLabel("LblResult", TestPage::Result);
    m_blank = addLabel("LblBlankTest", TestPage::BlankTest);
    m_all = addLabel("LblAll", TestPage::All);
    m_fileB = addHeading(false);
    m_countDown = addLabel("LblCountDownClock", TestPage::NextEvent);
    m_fileC = addHeading(false);
    m_logo = addLabel("LblLogo", TestPage::Logo);
    layout->addStretch();

    // refresh is also called directly below, so the logo label starts in the right state before
    // any change arrives.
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
    // Only the title is coloured; every other heading gets a 4-pixel spacer above it, which parts
    // its group from the one before.
    if (title)
        heading->setStyleSheet(QStringLiteral("color: #0000c0;"));
    else
        layout()->addItem(new QSpacerItem(0, 4));
    layout()->addWidget(heading);
    return heading;
}

ClickableLabel *TestPagePanel::addLabel(const char *name, TestPage page)
{
    auto *label = new ClickableLabel(QLatin1String(name), this);
    label->setIndent(4);
    // The page is captured by value, so each label keeps its own page; afterAction runs only once
    // sendTestPage has returned.
    connect(label, &ClickableLabel::clicked, this, [this, page] {
        m_controls.sendTestPage(page);
        m_busy.afterAction();
    });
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
