#pragma once

#include "Board.h"

class TfrmCDClock : public Board
{
    Q_OBJECT

public:
    explicit TfrmCDClock(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;
    // Text file B runs the sign's own clock on row 9.
    QChar textFileLabel() const override { return QLatin1Char('B'); }
    int previewWidth() const override { return 0; }
    bool centred() const override { return true; }

protected:
    std::optional<Page> composePage() override;
};
