#pragma once

#include "Codes.h"

#include <QString>
#include <QStringList>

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
    // Pages are allocated rows x characters. A row lives in a string file and a sign has string
    // files "A" to "Z"; a string file's size is four hexadecimal digits in the memory configuration.
    static constexpr int MaxDisplayRows = 26;
    static constexpr int MaxDisplayCharacters = 0xFFFF;
    // "" when the count fits the sign, else why it is refused.
    static QString displayRowsProblem(int rows);
    static QString displayCharactersProblem(int characters);
    // A first start speaks the system's language: French for a French locale, English otherwise.
    InterfaceLanguage Language = systemLanguage();
    QString DisplayFont = QStringLiteral("5");
    QString Lumiere0 = QStringLiteral("FFFFFF");
    QString Lumiere1 = QStringLiteral("D7D7D7");
    QString Lumiere2 = QStringLiteral("AFAFAF");
    QString Lumiere3 = QStringLiteral("878787");
    QString Lumiere4 = QStringLiteral("5F5F5F");
    QString Lumiere5 = QStringLiteral("373737");
    int LumIndex = 0;
    // The recorders allowed to drive the sign, "192.168.0.0/24, 10.1.2.3"; empty: every sender.
    QString Recorders;

    static InterfaceLanguage systemLanguage();

    // The brightness code of a level, 0 "High" to 5 "Low".
    QString lumiere(int level) const;
};

// Reads and writes the settings file. Every key lies in section "General".
class SettingsFile
{
public:
    static constexpr const char *Section = "General";

    // Missing keys and unreadable integers keep their defaults; LumIndex is brought into 0 to 5.
    // A row or character count no sign can address keeps its default too, and refused says why.
    static Settings read(const QString &path, QStringList *refused = nullptr);
    // Writes the keys in their shut-down order; "Lumiere5" is read only and left as the file has it.
    // Throws LumenError when the file cannot be written.
    static void write(const QString &path, const Settings &settings);
};
