#pragma once

#include "Board.h"
#include "ListPage.h"

class BoardRecord;
class ListCursor;

class StartListPage : public Board
{
    Q_OBJECT

public:
    explicit StartListPage(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

    // The next entries of the start list: a diver and team code, a synchro pair, or (8 to a page)
    // one team per row; the cursor ends after the last entry shown. Nothing without ScoreB's record.
    static ListPage compose(const std::optional<BoardRecord> &ScoreB, ListCursor &TempResult,
                            const PageSettings &settings);

protected:
    std::optional<Page> composePage() override;
};
