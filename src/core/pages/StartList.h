/*
 * Declares the start-list board, with a translated caption and a page composition.
 */
#pragma once

#include "Board.h"

class TfrmStartList : public Board
{
    Q_OBJECT

public:
    explicit TfrmStartList(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

protected:
    std::optional<Page> composePage() override;
};
