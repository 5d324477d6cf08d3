/*
 * Declares the synchro board, with a translated caption and a page composition.
 */
#pragma once

#include "Board.h"

class TfrmSynchro : public Board
{
    Q_OBJECT

public:
    explicit TfrmSynchro(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

protected:
    std::optional<Page> composePage() override;
};
