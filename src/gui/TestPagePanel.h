#pragma once

#include "app/TestPage.h"

#include <QFrame>

class BusyFeedback;
class ClickableLabel;
class MainControls;
class QLabel;

// The "Test Messages" panel (Panel1): each label sends a sample page, grouped under the text file
// that shows it.
class TestPagePanel : public QFrame
{
    Q_OBJECT

public:
    TestPagePanel(MainControls &controls, BusyFeedback &busy, QWidget *parent = nullptr);

    void retranslate();
    // "Show the logo" works only while the logo is in use.
    void refresh();

private:
    // A click sends the page.
    ClickableLabel *addLabel(const char *name, TestPage page);
    QLabel *addHeading(bool title);

    MainControls &m_controls;
    BusyFeedback &m_busy;
    QLabel *m_title;
    QLabel *m_fileA;
    ClickableLabel *m_clear;
    ClickableLabel *m_message;
    ClickableLabel *m_dive;
    ClickableLabel *m_synchro;
    ClickableLabel *m_result;
    ClickableLabel *m_blank;
    ClickableLabel *m_all;
    QLabel *m_fileB;
    ClickableLabel *m_countDown;
    QLabel *m_fileC;
    ClickableLabel *m_logo;
};
