/*
 * Declares the dual events board class with its caption and page composition.
 */
#pragma once

#include "Board.h"

class TfrmDual : public Board
{
    Q_OBJECT

public:
    explicit TfrmDual(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

protected:
    std::optional<Page> composePage() override;
};
