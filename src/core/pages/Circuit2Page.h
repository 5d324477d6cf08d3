#pragma once

#include "Board.h"
#include "store/BoardRecord.h"

class Circuit2Page : public Board
{
    Q_OBJECT

public:
    explicit Circuit2Page(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

    // Station S3 in the upper half, S2 in the lower; a station without exactly one record is
    // passed as nothing and leaves its half blank.
    static Page compose(const std::optional<BoardRecord> &S3, const std::optional<BoardRecord> &S2,
                        const PageSettings &settings);

protected:
    std::optional<Page> composePage() override;
};
