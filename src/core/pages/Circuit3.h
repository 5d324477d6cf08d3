/*
 * Three-station circuit board whose composePage returns no page, so UpdateBoard sends nothing.
 */
#pragma once

#include "Board.h"

class TfrmCircuit3 : public Board
{
    Q_OBJECT

public:
    explicit TfrmCircuit3(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

protected:
    std::optional<Page> composePage() override;
};
