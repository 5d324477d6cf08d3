#pragma once

#include <QHash>
#include <QWidget>

class ErrorReport;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The errors the operator should know of, in the main window instead of a stack of boxes: one row per
// distinct error with the time it last came and how often, the newest on top.
class ErrorPanel : public QWidget
{
    Q_OBJECT

public:
    // Rows beyond this are dropped from the bottom, so a long run keeps a short list.
    static constexpr int MaxRows = 100;
    enum Column { TimeColumn, CountColumn, TextColumn };

    explicit ErrorPanel(ErrorReport &errors, QWidget *parent = nullptr);

    void retranslate();
    int rowCount() const;
    // Text and count of a row, the newest first.
    QString text(int row) const;
    int count(int row) const;

private:
    void occurred(const QString &error);
    void clear();

    QLabel *m_title;
    QPushButton *m_clear;
    QTreeWidget *m_list;
    QHash<QString, QTreeWidgetItem *> m_rows;
};
