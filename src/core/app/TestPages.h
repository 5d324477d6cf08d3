#pragma once

#include "TestPage.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

class PageWriter;
struct SharedState;

// The "Test Messages" panel: fixed sample pages written through the same queue and page writer as
// the real pages, so the sign can be checked without a competition.
class TestPages : public QObject
{
    Q_OBJECT

public:
    // How long the blank test leaves its page of Xes on the sign before emptying it.
    static constexpr int BlankTestMs = 2000;

    TestPages(SharedState &state, PageWriter &pageWriter, QObject *parent = nullptr);

    void send(TestPage page);

    bool blankTestPending() const { return m_blankEnd.isActive(); }
    // A blank test still waiting for its empty page gets it now, so it never erases a later page.
    void finishBlankTest();

private:
    void clear();
    void blankTest();
    void all();
    void logo();
    void writePage(QChar textFile, const QStringList &rows, const QString &comment);
    void writeEmptyPage();

    SharedState &m_state;
    PageWriter &m_pageWriter;
    QTimer m_blankEnd;
};
