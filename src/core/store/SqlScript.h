#pragma once

#include <QString>
#include <QStringList>

// The Qt SQLite driver runs one statement per call: a script file is cut into its statements first.
namespace SqlScript {

// Statements in script order. Comments, strings and trigger bodies may hold ";". Pieces holding only
// comments are left out; an unfinished last statement (an open string, a trigger without END) throws LumenError.
QStringList split(const QString &script);

} // namespace SqlScript
