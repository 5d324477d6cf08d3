#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

// One row of TempResult. Place and Score may be empty (null).
struct ListRow
{
    QVariant Place;
    QVariant Score;
    int StartOrder = 0;
    int Round = 0;
    QString Name;
    QString TCode;

    // A null place reads as "", a null score as 0.
    QString placeText() const { return Place.isNull() ? QString() : QString::number(Place.toInt()); }
    double score() const { return Score.toDouble(); }
};

// The rows of TempResult in the table's order, with the cursor that the list pages advance.
// Ingestion positions it (paging); each list page moves it one row per entry it shows.
class ListCursor
{
public:
    void reset(QVector<ListRow> rows)
    {
        m_rows = std::move(rows);
        m_position = 0;
        m_pageStart = 0;
    }
    const QVector<ListRow> &rows() const { return m_rows; }
    int count() const { return m_rows.size(); }

    int position() const { return m_position; }
    void setPosition(int position) { m_position = qBound(0, position, int(m_rows.size())); }
    void first() { m_position = 0; }
    void next() { setPosition(m_position + 1); }
    bool atEnd() const { return m_position >= m_rows.size(); }
    const ListRow &current() const { return m_rows.at(m_position); }

    // A list page marks where it starts before it advances: the rows the sign shows are readable afterwards
    // (the competition feed's) without moving the cursor again.
    void markPageStart() { m_pageStart = m_position; }
    int pageStart() const { return m_pageStart; }

private:
    QVector<ListRow> m_rows;
    int m_position = 0;
    int m_pageStart = 0;
};
