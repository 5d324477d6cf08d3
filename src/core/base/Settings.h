#pragma once

#include "Codes.h"

#include <QString>

// The settings of "Lumenboard.ini", section "General", named after their keys.
// Default member values are the defaults used when the file or a key is missing.
struct Settings
{
    QString WifiIP = QStringLiteral("192.168.0.101");
    int WifiPort = 10001;
    QString WiredIP = QStringLiteral("192.168.0.201");
    int WiredPort = 3001;
    Connection LANType = Connection::Wifi;
    bool UseLogo = false;
    QString Half = QStringLiteral("+");
    int DisplayRows = 10;
    int DisplayCharacters = 12;
    InterfaceLanguage Language = InterfaceLanguage::French;
    QString DisplayFont = QStringLiteral("5");
    QString Lumiere0 = QStringLiteral("FFFFFF");
    QString Lumiere1 = QStringLiteral("D7D7D7");
    QString Lumiere2 = QStringLiteral("AFAFAF");
    QString Lumiere3 = QStringLiteral("878787");
    QString Lumiere4 = QStringLiteral("5F5F5F");
    QString Lumiere5 = QStringLiteral("373737");
    int LumIndex = 0;

    // The brightness code of a level, 0 "High" to 5 "Low".
    QString lumiere(int level) const;
};

// Reads and writes the settings file. Every key lies in section "General".
class SettingsFile
{
public:
    static constexpr const char *Section = "General";

    // Missing keys and unreadable integers keep their defaults; LumIndex is brought into 0 to 5.
    static Settings read(const QString &path);
    // Writes the keys in their shut-down order; "Lumiere5" is read only and left as the file has it.
    // Throws LumenError when the file cannot be written.
    static void write(const QString &path, const Settings &settings);
};
