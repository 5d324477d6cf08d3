/*
 * Shows the errors from ErrorReport as rows of a three-column tree, one row per TextCatalogue key.
 * m_rows maps each key to its item. A repeated fault therefore raises its row's count, moves the
 * row to the top and rewrites its text and time instead of adding a row. The text column keeps the
 * wording it shows in its UserRole data. retranslate, text and copyText all read that wording
 * back, and occurred overwrites it.
 */
#include "ErrorPanel.h"

#include "base/Clock.h"
#include "base/ErrorReport.h"
#include "base/TextCatalogue.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTime>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int KeyRole = Qt::UserRole + 1;

// A tree view measures its rows as if every column were endless, so text never wraps onto a taller row;
// this measures each cell in its column's width.
class WrappingDelegate : public QStyledItemDelegate
{
public:
    explicit WrappingDelegate(QTreeView *view)
        : QStyledItemDelegate(view)
        , m_view(view)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The option is copied and only its rectangle changes: the column's width and the given
        // height, at least 1. For example, in a 300-pixel text column, an error needing about 700
        // pixels of text asks for a row about three lines high instead of one.
        QStyleOptionViewItem inColumn = option;
        // The style wraps only within a rectangle that is valid, height included.
        inColumn.rect.setSize(QSize(m_view->columnWidth(index.column()), qMax(1, option.rect.height())));
        return QStyledItemDelegate::sizeHint(inColumn, index);
    }

private:
    QTreeView *m_view;
};

} // namespace

ErrorPanel::ErrorPanel(ErrorReport &errors, QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_copyButton(new QPushButton(this))
    , m_clear(new QPushButton(this))
    , m_list(new QTreeWidget(this))
    , m_copy(new QAction(this))
{
    setObjectName(QStringLiteral("ErrorPanel"));
    m_copyButton->setObjectName(QStringLiteral("ErrorCopy"));
    m_clear->setObjectName(QStringLiteral("ErrorClear"));
    m_list->setObjectName(QStringLiteral("ErrorList"));
    m_list->setColumnCount(3);
    m_list->setRootIsDecorated(false);
    // A long error wraps over as many lines as it needs.
    m_list->setWordWrap(true);
    m_list->setUniformRowHeights(false);
    m_list->setTextElideMode(Qt::ElideNone);
    // Only the text column wraps. The time and count columns are sized to their contents.
    m_list->setItemDelegateForColumn(TextColumn, new WrappingDelegate(m_list));
    // A wider or narrower text column changes how many lines each error takes.
    connect(m_list->header(), &QHeaderView::sectionResized, m_list, [this](int column) {
        if (column == TextColumn)
            m_list->doItemsLayout();
    });
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionResizeMode(TimeColumn, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(CountColumn, QHeaderView::ResizeToContents);
    m_copy->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies only while the focus is in the list or its children, leaving the shortcut free
    // elsewhere in the window.
    m_copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_list->addAction(m_copy);
    // A right click offers the list's actions, so Copy shows there too.
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto *heading = new QHBoxLayout;
    heading->addWidget(m_title);
    heading->addStretch();
    heading->addWidget(m_copyButton);
    heading->addWidget(m_clear);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(2);
    layout->addLayout(heading);
    layout->addWidget(m_list);

    connect(&errors, &ErrorReport::occurred, this, &ErrorPanel::occurred);
    connect(m_copy, &QAction::triggered, this, &ErrorPanel::copy);
    connect(m_copyButton, &QPushButton::clicked, this, &ErrorPanel::copy);
    connect(m_clear, &QPushButton::clicked, this, &ErrorPanel::clear);
    retranslate();
}

void ErrorPanel::retranslate()
{
    //% "Errors"
    m_title->setText(qtTrId("IDS_3550"));
    //% "Copy"
    const QString copy = qtTrId("IDS_4140");
    m_copyButton->setText(copy);
    m_copy->setText(copy);
    //% "Clear"
    m_clear->setText(qtTrId("IDS_3551"));
    //% "Time"
    const QString time = qtTrId("IDS_3552");
    //% "Count"
    const QString count = qtTrId("IDS_3553");
    //% "Error"
    const QString error = qtTrId("IDS_3554");
    m_list->setHeaderLabels({time, count, error});
    // The rows already there read in the new language too.
    for (QTreeWidgetItem *item : std::as_const(m_rows))
        setText(item, TextCatalogue::instance().retranslated(item->data(TextColumn, Qt::UserRole).toString()));
}

int ErrorPanel::rowCount() const
{
    return m_list->topLevelItemCount();
}

QString ErrorPanel::text(int row) const
{
    const QTreeWidgetItem *item = m_list->topLevelItem(row);
    // A row out of range gives an empty string here and a count of 0 below.
    return item ? item->data(TextColumn, Qt::UserRole).toString() : QString();
}

int ErrorPanel::count(int row) const
{
    const QTreeWidgetItem *item = m_list->topLevelItem(row);
    return item ? item->data(CountColumn, Qt::DisplayRole).toInt() : 0;
}

void ErrorPanel::setText(QTreeWidgetItem *item, const QString &text)
{
    item->setText(TextColumn, text);
    item->setToolTip(TextColumn, text);
    item->setData(TextColumn, Qt::UserRole, text);
}

void ErrorPanel::occurred(const QString &error)
{
    const QString key = TextCatalogue::instance().key(error);
    QTreeWidgetItem *item = m_rows.value(key);
    if (item) {
        // The count lives in the display role, so the view shows the new number at once.
        item->setData(CountColumn, Qt::DisplayRole, item->data(CountColumn, Qt::DisplayRole).toInt() + 1);
        const int at = m_list->indexOfTopLevelItem(item);
        // A row already on top stays where it is. Taking a row out of the tree loses its
        // selection, so the selection is read first and put back.
        if (at > 0) {
            const bool selected = item->isSelected();
            m_list->insertTopLevelItem(0, m_list->takeTopLevelItem(at));
            item->setSelected(selected);
        }
    } else {
        item = new QTreeWidgetItem;
        item->setData(CountColumn, Qt::DisplayRole, 1);
        item->setTextAlignment(TimeColumn, Qt::AlignLeft | Qt::AlignTop);
        item->setTextAlignment(CountColumn, Qt::AlignRight | Qt::AlignTop);
        item->setData(KeyRole, 0, key);
        m_list->insertTopLevelItem(0, item);
        m_rows.insert(key, item);
        // Trims from the bottom, where the rows that have gone longest without coming again end
        // up.
        while (m_list->topLevelItemCount() > MaxRows) {
            QTreeWidgetItem *oldest = m_list->takeTopLevelItem(m_list->topLevelItemCount() - 1);
            m_rows.remove(oldest->data(0, KeyRole).toString());
            delete oldest;
        }
    }
    // The latest wording: after a language switch, the new language's.
    setText(item, error);
    // A 24-hour time of day only: when the fault last came.
    item->setText(TimeColumn, Clock::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

QString ErrorPanel::copyText() const
{
    QStringList selected;
    QStringList all;
    for (int row = 0; row < rowCount(); ++row) {
        const QTreeWidgetItem *item = m_list->topLevelItem(row);
        // Uses the same tab-separated order as the columns, with the stored wording for the text.
        const QString line = QStringList{item->text(TimeColumn), item->text(CountColumn), text(row)}.join(u'\t');
        all.append(line);
        if (item->isSelected())
            selected.append(line);
    }
    return (selected.isEmpty() ? all : selected).join(u'\n');
}

void ErrorPanel::copy()
{
    // An empty list leaves the clipboard as it was.
    if (rowCount() > 0)
        QApplication::clipboard()->setText(copyText());
}

void ErrorPanel::clear()
{
    // The hash is emptied together with the list, so a fault that comes again after Clear starts a
    // new row counting from 1.
    m_rows.clear();
    m_list->clear();
}
