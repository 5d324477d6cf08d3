#pragma once

#include "Board.h"

#include <QDateTime>

class CountdownClockPage : public Board
{
    Q_OBJECT

public:
    // The page's words in one interface language.
    struct Words
    {
        QString next; // first heading row
        QString event; // second heading row
        QString nextInCaption; // a caption holding it is the recorder's own "next event" text
    };

    explicit CountdownClockPage(const BoardEnvironment &environment, QObject *parent = nullptr);

    QString caption() const override;
    // Text file B runs the sign's own clock on row 9.
    QChar textFileLabel() const override { return QLatin1Char('B'); }

    // In the interface language active at the time of the call.
    static Words activeWords();
    // "10:00": 24-hour hours and minutes of the start; "00:00" before the first clock message.
    static QString startTime(const QDateTime &ClockTime);
    // The next event's headings, caption and start time on rows 2 to 7 of ten.
    static Page compose(const QDateTime &ClockTime, const QString &ClockCaption, const Words &words,
                        const PageSettings &settings);

protected:
    std::optional<Page> composePage() override;
};
