#pragma once

#include "Codes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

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
    // "" when the text can stand for a half point in the awards' rows, else why not: it must begin with a
    // visible character, and not with "$" or "~", the recorders' field marks.
    static QString halfProblem(const QString &half);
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
    // Where the operator left the windows: the frame of the board windows (a width of 0 keeps the design's
    // size), and the main window's frame position and size (a width of 0: never placed, it opens in the
    // middle of the screen).
    int BoardTop = 20;
    int BoardLeft = 20;
    int BoardWidth = 0;
    int BoardHeight = 0;
    int MainLeft = 0;
    int MainTop = 0;
    int MainWidth = 0;
    int MainHeight = 0;
    bool MainMaximised = false;
    // The recorders allowed to drive the sign, "192.168.0.0/24, 10.1.2.3"; empty: every sender.
    QString Recorders;
    // Further signs, shown the same pages as the first (which WifiIP, WiredIP and LANType address): "Sign2 IP"
    // and "Sign2 Port" up to "Sign4". A sign is used only with both keys; a port of 0 is no port.
    static constexpr int MaxSigns = 4;
    QString Sign2IP;
    int Sign2Port = 0;
    QString Sign3IP;
    int Sign3Port = 0;
    QString Sign4IP;
    int Sign4Port = 0;
    struct SignAddress
    {
        int number; // 2 .. MaxSigns
        QString ip;
        int port;
        friend bool operator==(const SignAddress &, const SignAddress &) = default;
    };
    // The further signs with an address and a port, in their order.
    QList<SignAddress> furtherSigns() const;
    // Those with an address and no port: left out.
    QList<int> furtherSignsWithoutPort() const;

    static InterfaceLanguage systemLanguage();

    // The brightness code of a level, 0 "High" to 5 "Low".
    QString lumiere(int level) const;

    bool operator==(const Settings &) const = default;
};

// Reads and writes the settings file. Every key lies in section "General".
class SettingsFile
{
public:
    static constexpr const char *Section = "General";

    explicit SettingsFile(const QString &path);

    const QString &path() const { return m_path; }

    // Missing keys keep their defaults. A value that is not a number where one is wanted, or is outside its
    // range (a port above 65535, a LANType other than 0 and 1...), keeps its default too, and problems says
    // so. A file that is not UTF-8 text (UTF-16, binary noise, empty) gives the defaults; it is copied aside
    // first (AsideFile), so that writing the settings never loses it, and problems says where it is kept.
    // A window's place with a value that is not a number is left at its default, and problems says so.
    Settings read(QStringList *problems = nullptr);
    // What the file at path holds, read only: nothing is copied aside or reported.
    static Settings peek(const QString &path);
    // Writes the keys in their shut-down order, the file's other keys kept ("Lumiere5" is read only), in one
    // step: a kill during the write leaves the old file or the new one, never half of one. After an
    // unreadable file that could not be copied aside, nothing is written: the file stays as it is.
    // The windows' places follow, each only while it differs from its default.
    // Throws LumenError when the file cannot be written.
    void write(const Settings &settings);

private:
    enum class Existing { Merge, Replace, LeaveAlone };

    // The settings the bytes hold; unreadable says why they are no settings file at all (the defaults then).
    static Settings parse(const QByteArray &bytes, const QString &path, QString &unreadable,
                          const std::function<void(const QString &)> &problem);

    QString m_path;
    Existing m_existing = Existing::Merge;
};
