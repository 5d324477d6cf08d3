#pragma once

#include "Board.h"
#include "ListPage.h"

class BoardRecord;
class ListCursor;

class JudgeListPage : public Board
{
    Q_OBJECT

public:
    explicit JudgeListPage(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

    // The next eight officials, each as role code and abbreviated name; the cursor ends after the
    // last one shown. Without ScoreB's record nothing is composed and the page size is left alone.
    static ListPage compose(const std::optional<BoardRecord> &ScoreB, ListCursor &TempResult,
                            const PageSettings &settings);
    // One official's row.
    static QString judgeRow(const QString &code, const QString &name, const PageSettings &settings);

protected:
    std::optional<Page> composePage() override;
};
