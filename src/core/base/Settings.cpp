#include "Settings.h"

#include "LumenError.h"

#include <SimpleIni.h>

#include <QFile>
#include <QLocale>
#include <QStringList>
#include <cerrno>
#include <variant>

namespace {

using Field = std::variant<QString Settings::*, int Settings::*, bool Settings::*, Connection Settings::*,
                           InterfaceLanguage Settings::*>;

struct Key
{
    const char *name;
    Field field;
    bool writtenBack;
};

// In the order they are written back at shut-down.
const Key keys[] = {
    {"Half", &Settings::Half, true},
    {"Use Logo", &Settings::UseLogo, true},
    {"Wifi IP", &Settings::WifiIP, true},
    {"Wifi Port", &Settings::WifiPort, true},
    {"Wired IP", &Settings::WiredIP, true},
    {"Wired Port", &Settings::WiredPort, true},
    {"LANType", &Settings::LANType, true},
    {"DisplayRows", &Settings::DisplayRows, true},
    {"DisplayCharacters", &Settings::DisplayCharacters, true},
    {"Language", &Settings::Language, true},
    {"DisplayFont", &Settings::DisplayFont, true},
    {"LumIndex", &Settings::LumIndex, true},
    {"Lumiere0", &Settings::Lumiere0, true},
    {"Lumiere1", &Settings::Lumiere1, true},
    {"Lumiere2", &Settings::Lumiere2, true},
    {"Lumiere3", &Settings::Lumiere3, true},
    {"Lumiere4", &Settings::Lumiere4, true},
    {"Lumiere5", &Settings::Lumiere5, false},
    {"Recorders", &Settings::Recorders, false}, // the operator's, never changed by the program
};

// Integers and codes are decimal text; anything else keeps the default.
void readInto(Settings &s, const Key &key, const QString &text)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(s.*member)>;
            if constexpr (std::is_same_v<T, QString>) {
                s.*member = text;
            } else {
                bool ok = false;
                const int value = text.trimmed().toInt(&ok, 10);
                if (!ok)
                    return;
                if constexpr (std::is_same_v<T, bool>)
                    s.*member = value != 0;
                else
                    s.*member = T(value);
            }
        },
        key.field);
}

// The system's reason for the last failed file call (SimpleIni reads and writes through stdio).
QString systemReason()
{
    //% "the system gives no reason"
    return errno != 0 ? qt_error_string(errno) : qtTrId("IDS_4800");
}

QString textOf(const Settings &s, const Key &key)
{
    return std::visit(
        [&](auto member) -> QString {
            using T = std::remove_cvref_t<decltype(s.*member)>;
            if constexpr (std::is_same_v<T, QString>)
                return s.*member;
            else if constexpr (std::is_same_v<T, bool>)
                return s.*member ? QStringLiteral("1") : QStringLiteral("0");
            else
                return QString::number(int(s.*member));
        },
        key.field);
}

} // namespace

InterfaceLanguage Settings::systemLanguage()
{
    return QLocale::system().language() == QLocale::French ? InterfaceLanguage::French : InterfaceLanguage::English;
}

QString Settings::lumiere(int level) const
{
    const QString *codes[] = {&Lumiere0, &Lumiere1, &Lumiere2, &Lumiere3, &Lumiere4, &Lumiere5};
    return *codes[qBound(0, level, 5)];
}

QString Settings::displayRowsProblem(int rows)
{
    // Zero and negative counts stay the operator's business: they give an empty page, not a large one.
    if (rows <= MaxDisplayRows)
        return {};
    //% "%1 display rows cannot be shown: a sign has one string file per row, from A to Z, so at most %2 rows."
    return qtTrId("IDS_3972").arg(rows).arg(MaxDisplayRows);
}

QString Settings::displayCharactersProblem(int characters)
{
    if (characters <= MaxDisplayCharacters)
        return {};
    //% "%1 characters per row cannot be held: a string file of the sign holds at most %2 characters."
    return qtTrId("IDS_3973").arg(characters).arg(MaxDisplayCharacters);
}

Settings SettingsFile::read(const QString &path, QStringList *refused)
{
    Settings settings;
    CSimpleIniA ini;
    ini.SetUnicode(true);
    if (!QFile::exists(path) || ini.LoadFile(QFile::encodeName(path).constData()) < 0)
        return settings;
    for (const Key &key : keys) {
        const char *value = ini.GetValue(Section, key.name, nullptr);
        if (value)
            readInto(settings, key, QString::fromUtf8(value));
    }
    settings.LumIndex = qBound(0, settings.LumIndex, 5);
    const Settings defaults;
    const auto refuse = [&](int &value, int fallback, const QString &problem) {
        if (problem.isEmpty())
            return;
        if (refused)
            //% "The settings file %1: %2 The default, %3, is used."
            refused->append(qtTrId("IDS_3974").arg(path, problem).arg(fallback));
        value = fallback;
    };
    refuse(settings.DisplayRows, defaults.DisplayRows, Settings::displayRowsProblem(settings.DisplayRows));
    refuse(settings.DisplayCharacters, defaults.DisplayCharacters,
           Settings::displayCharactersProblem(settings.DisplayCharacters));
    return settings;
}

void SettingsFile::write(const QString &path, const Settings &settings)
{
    CSimpleIniA ini;
    ini.SetUnicode(true);
    const QByteArray file = QFile::encodeName(path);
    errno = 0;
    if (QFile::exists(path) && ini.LoadFile(file.constData()) < 0) {
        //% "Cannot read the settings file \"%1\": %2"
        throw LumenError(qtTrId("IDS_3190").arg(path, systemReason()));
    }
    for (const Key &key : keys) {
        if (key.writtenBack)
            ini.SetValue(Section, key.name, textOf(settings, key).toUtf8().constData());
    }
    errno = 0;
    if (ini.SaveFile(file.constData(), false) < 0) {
        //% "Cannot write the settings file \"%1\": %2"
        throw LumenError(qtTrId("IDS_3191").arg(path, systemReason()));
    }
}
