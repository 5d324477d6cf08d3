#pragma once

#include "Board.h"
#include "store/BoardRecord.h"

class DualPage : public Board
{
    Q_OBJECT

public:
    explicit DualPage(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

    // Two events at once: S2's event above a rule, S1's below. A table without exactly one
    // record is passed as nothing and leaves its half blank.
    static Page compose(const std::optional<BoardRecord> &S2, const std::optional<BoardRecord> &S1,
                        const PageSettings &settings);

protected:
    std::optional<Page> composePage() override;
};
