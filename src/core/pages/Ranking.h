/*
 * Declares the result-list board, with a translated caption and a page composition.
 */
#pragma once

#include "Board.h"

class TfrmRanking : public Board
{
    Q_OBJECT

public:
    explicit TfrmRanking(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

protected:
    std::optional<Page> composePage() override;
};
