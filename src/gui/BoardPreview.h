#pragma once

#include <QStringList>
#include <QTextEdit>

struct SharedState;

// A board window's preview (Memo1): the page's rows as they go to the sign, whole, left-aligned and never
// wrapped, as the sign lays them out; yellow on black in a type that grows and shrinks with the window, so
// the page fills it at any size.
class BoardPreview : public QTextEdit
{
    Q_OBJECT

public:
    explicit BoardPreview(const SharedState &state, QWidget *parent = nullptr);

    // rowsShown: how many rows the sign shows, the rest greyed and struck out; -1 when it shows them all.
    void showRows(const QStringList &rows, int rowsShown = -1);
    // The height of the type, in pixels.
    int typePixels() const { return font().pixelSize(); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The characters and rows to make room for: the sign's page, or more when a row runs longer.
    QSize cells() const;
    void fit();
    void formatRows();
    void markRowsLeftOut();

    const SharedState &m_state;
    QStringList m_rows;
    int m_rowsShown = -1;
};
