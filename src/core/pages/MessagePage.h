#pragma once

#include "Board.h"

class BoardRecord;

class MessagePage : public Board
{
    Q_OBJECT

public:
    explicit MessagePage(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;

    // M1..M8 centred between empty rows on a sign of DisplayRows rows; a sign with fewer than
    // eight rows still gets all eight messages.
    static Page compose(const BoardRecord &ScoreB, const PageSettings &settings);

protected:
    std::optional<Page> composePage() override;
};
