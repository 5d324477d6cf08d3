#pragma once

#include "Board.h"

class BlankPage : public Board
{
    Q_OBJECT

public:
    explicit BlankPage(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;
    // The logo picture runs in text file C.
    QChar textFileLabel() const override;
    bool alwaysSelect() const override { return true; }

    // DisplayRows empty rows, or nothing while the logo shows.
    static std::optional<Page> compose(const PageSettings &settings);

protected:
    std::optional<Page> composePage() override;
};
