#pragma once

#include <QHash>
#include <QWidget>

class ErrorReport;
class QAction;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The errors the operator should know of, in the main window instead of a stack of boxes: one row per
// distinct fault with the time it last came and how often, the newest on top. A fault is one row whatever
// the language it came in, and reads in the language in use; a row's whole text wraps, and rows copy.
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
    // The selected rows, or every row when none is, one line each: time, count and text apart by tabs.
    QString copyText() const;

private:
    void occurred(const QString &error);
    void setText(QTreeWidgetItem *item, const QString &text);
    void copy();
    void clear();

    QLabel *m_title;
    QPushButton *m_copyButton;
    QPushButton *m_clear;
    QTreeWidget *m_list;
    QAction *m_copy;
    QHash<QString, QTreeWidgetItem *> m_rows; // by the fault's key (TextCatalogue)
};
