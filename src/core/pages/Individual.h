/*
 * Declares the individual events board with its caption and a preview width of 13.
 */
#pragma once

#include "Board.h"

class Tfrmindividual : public Board
{
    Q_OBJECT

public:
    explicit Tfrmindividual(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;
    int previewWidth() const override { return 13; }

protected:
    std::optional<Page> composePage() override;
};
