#pragma once

#include "Scenario.h"

#include <QJsonObject>
#include <QJsonValue>

// Reads a scenario file (JSON, described in README.md) and checks it before anything is sent,
// so a typing error in a column name or a step stops recsim at once with its place named.
class ScenarioLoader
{
public:
    // hostOverride, when not empty, renames the first recorder (steps still name it by its old name).
    explicit ScenarioLoader(const QString &hostOverride = {});

    bool loadFile(const QString &path);
    bool loadJson(const QByteArray &json);

    const Scenario &scenario() const { return m_scenario; }
    QString errorString() const { return m_error; }

private:
    void readRecorders(const QJsonObject &root);
    RecorderConfig readRecorder(const QJsonObject &object, const QString &where) const;
    QMap<QString, QString> readColumns(const QJsonValue &value, const QString &where) const;
    ScenarioStep readStep(const QJsonObject &object, const QString &where) const;
    void readBoard(const QJsonObject &object, ScenarioStep &step, const QString &where) const;
    void readClock(const QJsonValue &value, ScenarioStep &step, const QString &where) const;
    QByteArray readConfig(const QJsonValue &value, const QString &where) const;

    QString m_hostOverride;
    QMap<QString, int> m_recorderIndex; // host as written in the file -> index
    QMap<QString, QString> m_defaults;
    Scenario m_scenario;
    QString m_error;
};
