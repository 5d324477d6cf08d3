#pragma once

#include <QString>
#include <QStringList>

// One composed page: the comment line queued ahead of it and its rows, row i for string file "A" + i.
struct Page
{
    QString comment;
    QStringList rows;
};
