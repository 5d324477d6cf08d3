#pragma once

#include "Board.h"
#include "ListPage.h"

class BoardRecord;
class ListCursor;
struct ListRow;

class TeamPointsPage : public Board
{
    Q_OBJECT

public:
    explicit TeamPointsPage(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

    // The next eight teams: place, whole points and team code; the cursor ends after the last team
    // shown. Without ScoreB's record the page is still sent, empty, so the sign is cleared.
    static ListPage compose(const std::optional<BoardRecord> &ScoreB, ListCursor &TempResult,
                            const PageSettings &settings);
    static QString teamRow(const ListRow &entry, const PageSettings &settings);

protected:
    std::optional<Page> composePage() override;
};
