#pragma once

#include "Board.h"

class BoardRecord;

class IndividualPage : public Board
{
    Q_OBJECT

public:
    explicit IndividualPage(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

    // The dive page from ScoreB's record: announced while J1 is one space, scored otherwise;
    // nothing when the record has no start position.
    static std::optional<Page> compose(const BoardRecord &ScoreB, const PageSettings &settings);
    static QString diverName(const BoardRecord &ScoreB, const PageSettings &settings);

protected:
    std::optional<Page> composePage() override;
};
