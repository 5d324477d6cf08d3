#include "ErrorPanel.h"

#include "base/ErrorReport.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QTreeWidget>
#include <QVBoxLayout>

ErrorPanel::ErrorPanel(ErrorReport &errors, QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(this))
    , m_clear(new QPushButton(this))
    , m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("ErrorPanel"));
    m_clear->setObjectName(QStringLiteral("ErrorClear"));
    m_list->setObjectName(QStringLiteral("ErrorList"));
    m_list->setColumnCount(3);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->header()->setStretchLastSection(true);
    m_list->header()->setSectionResizeMode(TimeColumn, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(CountColumn, QHeaderView::ResizeToContents);

    auto *heading = new QHBoxLayout;
    heading->addWidget(m_title);
    heading->addStretch();
    heading->addWidget(m_clear);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(2);
    layout->addLayout(heading);
    layout->addWidget(m_list);

    connect(&errors, &ErrorReport::occurred, this, &ErrorPanel::occurred);
    connect(m_clear, &QPushButton::clicked, this, &ErrorPanel::clear);
    retranslate();
}

void ErrorPanel::retranslate()
{
    //% "Errors"
    m_title->setText(qtTrId("IDS_3550"));
    //% "Clear"
    m_clear->setText(qtTrId("IDS_3551"));
    //% "Time"
    const QString time = qtTrId("IDS_3552");
    //% "Count"
    const QString count = qtTrId("IDS_3553");
    //% "Error"
    const QString error = qtTrId("IDS_3554");
    m_list->setHeaderLabels({time, count, error});
}

int ErrorPanel::rowCount() const
{
    return m_list->topLevelItemCount();
}

QString ErrorPanel::text(int row) const
{
    const QTreeWidgetItem *item = m_list->topLevelItem(row);
    return item ? item->data(TextColumn, Qt::UserRole).toString() : QString();
}

int ErrorPanel::count(int row) const
{
    const QTreeWidgetItem *item = m_list->topLevelItem(row);
    return item ? item->data(CountColumn, Qt::DisplayRole).toInt() : 0;
}

void ErrorPanel::occurred(const QString &error)
{
    QTreeWidgetItem *item = m_rows.value(error);
    if (item) {
        item->setData(CountColumn, Qt::DisplayRole, item->data(CountColumn, Qt::DisplayRole).toInt() + 1);
        const int at = m_list->indexOfTopLevelItem(item);
        if (at > 0)
            m_list->insertTopLevelItem(0, m_list->takeTopLevelItem(at));
    } else {
        item = new QTreeWidgetItem;
        item->setData(CountColumn, Qt::DisplayRole, 1);
        item->setTextAlignment(CountColumn, Qt::AlignRight | Qt::AlignVCenter);
        // Errors from the network may span lines; a row shows one, the tooltip all.
        item->setText(TextColumn, error.simplified());
        item->setToolTip(TextColumn, error);
        item->setData(TextColumn, Qt::UserRole, error);
        m_list->insertTopLevelItem(0, item);
        m_rows.insert(error, item);
        while (m_list->topLevelItemCount() > MaxRows) {
            QTreeWidgetItem *oldest = m_list->takeTopLevelItem(m_list->topLevelItemCount() - 1);
            m_rows.remove(oldest->data(TextColumn, Qt::UserRole).toString());
            delete oldest;
        }
    }
    item->setText(TimeColumn, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void ErrorPanel::clear()
{
    m_rows.clear();
    m_list->clear();
}
