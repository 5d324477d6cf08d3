#pragma once

#include "BoardEnvironment.h"
#include "Page.h"
#include "PageSettings.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

enum class BoardId {
    Individual,
    Synchro,
    Circuit2,
    Circuit3,
    Dual,
    Ranking,
    MsgBoard,
    Blank,
    CDClock,
    StartList,
    JudgeList,
    TeamPoints,
    Medals
};

// A board "window" as the core sees it: open or hidden, where it stands, which text file it runs
// on the sign, and the rows of its last page. The widget that shows it only mirrors this object
// and reports the operator's moves through keepPlace.
class Board : public QObject
{
    Q_OBJECT

public:
    Board(BoardId id, const BoardEnvironment &environment, QObject *parent = nullptr);

    BoardId id() const { return m_id; }
    // In the interface language active at the time of the call.
    virtual QString caption() const = 0;
    // Label of the text file selected on the sign when the board opens.
    virtual QChar textFileLabel() const { return QLatin1Char('A'); }
    // Whether that selection is sent even when it is the current text file already.
    virtual bool alwaysSelect() const { return false; }

    bool isOpen() const { return m_open; }
    int top() const { return m_top; }
    int left() const { return m_left; }
    // The size the operator last gave a board window; empty for the design's size.
    QSize size() const { return m_size; }
    const QStringList &preview() const { return m_preview; }
    // The preview rows the sign shows: its text files call string files A to J, so a row from the eleventh
    // on is written to the sign but never shown there.
    static int signRows();
    // Rows of the last page that the sign leaves out.
    int rowsLeftOut() const { return qMax(0, int(m_preview.size()) - signRows()); }

    // Places the board at BoardTop/BoardLeft and shows it; its text file is selected only when it was hidden.
    void show();
    // The same for an operator who only looks: a hidden board shows the page the tables hold now, and nothing
    // is sent, so the sign keeps what it shows.
    void showWithoutSending();
    void close();
    // Composes the page and, when there is one, queues it and shows it in the preview.
    void UpdateBoard();
    // The operator finished moving or resizing the board: the next board to open appears there, at that size
    // (an empty size keeps the size as it was).
    void keepPlace(int top, int left, QSize size = QSize());
    // Puts the board windows' frame back where a first start has it.
    static void placeAtDefault(SharedState &state);

signals:
    void opened();
    // Every show: the widget moves to top()/left() and comes to the front.
    void shown();
    void closed();
    void previewChanged();
    // The board is about to queue its text file or its page for the sign.
    void aboutToSend();

protected:
    // Reads the tables and state and returns the page, or nothing when no page is to be sent.
    virtual std::optional<Page> composePage() = 0;
    // A board that opens empties its preview and selects its text file.
    virtual void selectTextFile();

    SharedState &state() const { return m_environment.state; }
    BoardTables &tables() const { return m_environment.tables; }
    PageSettings settings() const;

private:
    void takeStoredPlace();
    void setPreview(const QStringList &rows);

    const BoardId m_id;
    BoardEnvironment m_environment;
    bool m_open = false;
    int m_top = 0;
    int m_left = 0;
    QSize m_size;
    QStringList m_preview;
};
