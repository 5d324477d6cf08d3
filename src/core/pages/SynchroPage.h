#pragma once

#include "Board.h"

class BoardRecord;

class SynchroPage : public Board
{
    Q_OBJECT

public:
    explicit SynchroPage(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

    // The synchro page from ScoreB's record: both divers, then the dive announced while J1 is one
    // space, otherwise the execution and synchronisation awards with points and total.
    static Page compose(const BoardRecord &ScoreB, const PageSettings &settings);

protected:
    std::optional<Page> composePage() override;
};
