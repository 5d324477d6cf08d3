#pragma once

#include <QJsonObject>
#include <QObject>

// The competition as data for streams and graphics programs: who dives, the awards, the lists. The web layer
// serves whatever source it is given; the program's reads the board tables and the boards shown.
class EventSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~EventSource() override;

    // The competition as it stands now. Reads only.
    virtual QJsonObject event() const = 0;

signals:
    // Something event() shows may have changed.
    void changed();
};
