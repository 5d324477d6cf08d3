#pragma once

#include "Board.h"
#include "ListPage.h"

class BoardRecord;
class ListCursor;

class RankingPage : public Board
{
    Q_OBJECT

public:
    explicit RankingPage(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

    // The next entries of the result list from the cursor on (4, or 3 pairs in synchro), each with
    // its score row; the cursor ends after the last entry shown. Nothing without ScoreB's record.
    static ListPage compose(const std::optional<BoardRecord> &ScoreB, ListCursor &TempResult,
                            const PageSettings &settings);

protected:
    std::optional<Page> composePage() override;
};
