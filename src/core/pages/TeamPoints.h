/*
 * Declares the team-points board, with a translated caption and a page composition.
 */
#pragma once

#include "Board.h"

class TfrmTeamPoints : public Board
{
    Q_OBJECT

public:
    explicit TfrmTeamPoints(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

protected:
    std::optional<Page> composePage() override;
};
