#pragma once

#include "Board.h"
#include "store/BoardRecord.h"

class Circuit3Page : public Board
{
    Q_OBJECT

public:
    explicit Circuit3Page(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

    // The event's short title, then three rows for each of the stations S3, S2 and S1; a station
    // without exactly one record is passed as nothing and leaves its rows blank.
    static Page compose(const BoardRecord &ScoreB, const std::optional<BoardRecord> &S3,
                        const std::optional<BoardRecord> &S2, const std::optional<BoardRecord> &S1,
                        const PageSettings &settings);

protected:
    std::optional<Page> composePage() override;
};
