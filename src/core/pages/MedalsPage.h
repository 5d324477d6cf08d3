#pragma once

#include "Board.h"
#include "ListPage.h"

class BoardRecord;
class ListCursor;

class MedalsPage : public Board
{
    Q_OBJECT

public:
    explicit MedalsPage(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

    // The event's title, then the next entries as the recorder sends them: medal headings, blank
    // entries and medallists (8 entries, or 6 in synchro, where a pair takes two rows). The page ends
    // with the list. Without ScoreB's record the page is still sent, empty, so the sign is cleared.
    static ListPage compose(const std::optional<BoardRecord> &ScoreB, ListCursor &TempResult,
                            const PageSettings &settings);
    // "OR", "ARGENT" or "BRONZE" when the entry is a medal heading; empty otherwise.
    static QString heading(const QString &name);

protected:
    std::optional<Page> composePage() override;
};
