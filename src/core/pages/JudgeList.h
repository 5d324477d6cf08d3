/*
 * Declares the judge list board class with its caption and page composition.
 */
#pragma once

#include "Board.h"

class TfrmJudgeList : public Board
{
    Q_OBJECT

public:
    explicit TfrmJudgeList(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

protected:
    std::optional<Page> composePage() override;
};
