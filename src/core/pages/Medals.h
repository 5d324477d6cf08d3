/*
 * Declares the medal presentation board, whose rows are shown centred.
 */
#pragma once

#include "Board.h"

class TfrmMedals : public Board
{
    Q_OBJECT

public:
    explicit TfrmMedals(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;
    bool centred() const override { return true; }

protected:
    std::optional<Page> composePage() override;
};
