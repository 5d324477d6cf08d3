#include "Settings.h"

#include "AsideFile.h"
#include "LumenError.h"

#include <SimpleIni.h>

#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace {

using Field = std::variant<QString Settings::*, int Settings::*, bool Settings::*, Connection Settings::*,
                           InterfaceLanguage Settings::*>;

// Why a key's text from the file cannot be used, or "" when it can. A value refused keeps the default.
using Check = QString (*)(const char *key, const QString &text);

QString anyText(const char *, const QString &)
{
    return {};
}

std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

template <int Min, int Max> QString between(const char *key, const QString &text)
{
    const std::optional<int> value = wholeNumber(text);
    if (!value) {
        //% "\"%1\" = \"%2\" is not a whole number."
        return qtTrId("IDS_4005").arg(QLatin1String(key), text);
    }
    if (*value < Min || *value > Max) {
        //% "\"%1\" = %2 is not between %3 and %4."
        return qtTrId("IDS_4006").arg(QLatin1String(key)).arg(*value).arg(Min).arg(Max);
    }
    return {};
}

constexpr auto anyWholeNumber = between<std::numeric_limits<int>::min(), std::numeric_limits<int>::max()>;
constexpr auto port = between<1, 65535>;

QString rows(const char *key, const QString &text)
{
    const std::optional<int> value = wholeNumber(text);
    return value ? Settings::displayRowsProblem(*value) : anyWholeNumber(key, text);
}

QString characters(const char *key, const QString &text)
{
    const std::optional<int> value = wholeNumber(text);
    return value ? Settings::displayCharactersProblem(*value) : anyWholeNumber(key, text);
}

QString halfSign(const char *key, const QString &text)
{
    const QString problem = Settings::halfProblem(text);
    return problem.isEmpty() ? problem : QStringLiteral("\"%1\" = \"%2\": %3").arg(QLatin1String(key), text, problem);
}

// The brightness codes go into the sign's text files after the row attributes: six hexadecimal digits.
QString colour(const char *key, const QString &text)
{
    static const QString digits = QStringLiteral("0123456789ABCDEFabcdef");
    if (text.size() == 6 && std::all_of(text.begin(), text.end(), [](QChar c) { return digits.contains(c); }))
        return {};
    //% "\"%1\" = \"%2\" is not a colour code of six hexadecimal digits."
    return qtTrId("IDS_4007").arg(QLatin1String(key), text);
}

struct Key
{
    const char *name;
    Field field;
    bool writtenBack;
    Check check = anyText;
};

// In the order they are written back at shut-down.
const Key keys[] = {
    {"Half", &Settings::Half, true, halfSign},
    {"Use Logo", &Settings::UseLogo, true, anyWholeNumber},
    {"Wifi IP", &Settings::WifiIP, true},
    {"Wifi Port", &Settings::WifiPort, true, port},
    {"Wired IP", &Settings::WiredIP, true},
    {"Wired Port", &Settings::WiredPort, true, port},
    {"LANType", &Settings::LANType, true, between<0, 1>},
    {"DisplayRows", &Settings::DisplayRows, true, rows},
    {"DisplayCharacters", &Settings::DisplayCharacters, true, characters},
    // A code other than 1 and 2 is the language toggle's to keep as it is.
    {"Language", &Settings::Language, true, anyWholeNumber},
    {"DisplayFont", &Settings::DisplayFont, true},
    {"LumIndex", &Settings::LumIndex, true, between<0, 5>},
    {"Lumiere0", &Settings::Lumiere0, true, colour},
    {"Lumiere1", &Settings::Lumiere1, true, colour},
    {"Lumiere2", &Settings::Lumiere2, true, colour},
    {"Lumiere3", &Settings::Lumiere3, true, colour},
    {"Lumiere4", &Settings::Lumiere4, true, colour},
    {"Lumiere5", &Settings::Lumiere5, false, colour},
    {"Recorders", &Settings::Recorders, false}, // the operator's, never changed by the program
    // The further signs are the operator's too: read, never written back.
    {"Sign2 IP", &Settings::Sign2IP, false},
    {"Sign2 Port", &Settings::Sign2Port, false, port},
    {"Sign3 IP", &Settings::Sign3IP, false},
    {"Sign3 Port", &Settings::Sign3Port, false, port},
    {"Sign4 IP", &Settings::Sign4IP, false},
    {"Sign4 Port", &Settings::Sign4Port, false, port},
};

// Where the operator left the windows. A file that a run without windows wrote stays as the design has it:
// these keys are written only while they differ from their defaults.
const Key boardPlaceKeys[] = {
    {"BoardTop", &Settings::BoardTop, true},
    {"BoardLeft", &Settings::BoardLeft, true},
    {"BoardWidth", &Settings::BoardWidth, true},
    {"BoardHeight", &Settings::BoardHeight, true},
};
const Key mainPlaceKeys[] = {
    {"MainLeft", &Settings::MainLeft, true},           {"MainTop", &Settings::MainTop, true},
    {"MainWidth", &Settings::MainWidth, true},         {"MainHeight", &Settings::MainHeight, true},
    {"MainMaximised", &Settings::MainMaximised, true},
};

// The text has passed the key's check: integers and codes are decimal text.
void readInto(Settings &s, const Key &key, const QString &text)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(s.*member)>;
            if constexpr (std::is_same_v<T, QString>) {
                s.*member = text;
            } else {
                const int value = wholeNumber(text).value_or(0);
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

// Why the bytes are not a settings file SimpleIni can read, or "" when they are: UTF-8 text, with a
// byte-order mark or without, holding no control character but tab and line ends.
QString notText(const QByteArray &bytes)
{
    if (bytes.trimmed().isEmpty()) {
        //% "it is empty"
        return qtTrId("IDS_4008");
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(bytes);
    const bool control = std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c.unicode() < 0x20 && c != u'\t' && c != u'\r' && c != u'\n') || c.unicode() == 0x7F;
    });
    if (utf8.hasError() || control) {
        //% "it is not UTF-8 text"
        return qtTrId("IDS_4009");
    }
    return {};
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

namespace {

struct FurtherSign
{
    const QString &ip;
    int port;
};

QList<std::pair<int, FurtherSign>> furtherSignKeys(const Settings &s)
{
    return {{2, {s.Sign2IP, s.Sign2Port}}, {3, {s.Sign3IP, s.Sign3Port}}, {4, {s.Sign4IP, s.Sign4Port}}};
}

} // namespace

QList<Settings::SignAddress> Settings::furtherSigns() const
{
    QList<SignAddress> signs;
    for (const auto &[number, sign] : furtherSignKeys(*this)) {
        if (!sign.ip.trimmed().isEmpty() && sign.port > 0)
            signs.append({number, sign.ip.trimmed(), sign.port});
    }
    return signs;
}

QList<int> Settings::furtherSignsWithoutPort() const
{
    QList<int> numbers;
    for (const auto &[number, sign] : furtherSignKeys(*this)) {
        if (!sign.ip.trimmed().isEmpty() && sign.port <= 0)
            numbers.append(number);
    }
    return numbers;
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

QString Settings::halfProblem(const QString &half)
{
    if (half.isEmpty())
        return {};
    const char32_t first = QStringView(half).toUcs4().constFirst();
    if (QChar::isPrint(first) && first != U'$' && first != U'~')
        return {};
    //% "a half point must be shown by a visible character other than \"$\" and \"~\"."
    return qtTrId("IDS_4010");
}

SettingsFile::SettingsFile(const QString &path)
    : m_path(path)
{
}

Settings SettingsFile::read(QStringList *problems)
{
    const auto problem = [problems](const QString &text) {
        if (problems)
            problems->append(text);
    };
    QFile file(m_path);
    if (!file.exists())
        return {};
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        m_existing = Existing::LeaveAlone;
        //% "The settings file %1 cannot be read (%2): the defaults are used, and the file is left as it is."
        problem(qtTrId("IDS_4011").arg(m_path, file.errorString()));
        return {};
    }
    file.close();

    QString unreadable;
    const Settings settings = parse(bytes, m_path, unreadable, problem);
    if (!unreadable.isEmpty()) {
        // Kept before anything is written over it: whatever it holds may still be wanted.
        const QString aside = AsideFile::nameFor(m_path);
        if (QFile::copy(m_path, aside)) {
            m_existing = Existing::Replace;
            //% "The settings file %1 cannot be read (%2): it is kept as %3, and the defaults are used."
            problem(qtTrId("IDS_4013").arg(m_path, unreadable, aside));
        } else {
            m_existing = Existing::LeaveAlone;
            problem(qtTrId("IDS_4011").arg(m_path, unreadable));
        }
    }
    return settings;
}

Settings SettingsFile::peek(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString unreadable;
    return parse(file.readAll(), path, unreadable, [](const QString &) {});
}

Settings SettingsFile::parse(const QByteArray &bytes, const QString &path, QString &unreadable,
                             const std::function<void(const QString &)> &problem)
{
    Settings settings;
    CSimpleIniA ini;
    ini.SetUnicode(true);
    unreadable = notText(bytes);
    if (unreadable.isEmpty() && ini.LoadData(bytes.constData(), size_t(bytes.size())) < 0) {
        //% "its lines are not those of a settings file"
        unreadable = qtTrId("IDS_4012");
    }
    if (!unreadable.isEmpty())
        return settings;

    const Settings defaults;
    for (const Key &key : keys) {
        const char *value = ini.GetValue(Section, key.name, nullptr);
        if (!value)
            continue;
        const QString text = QString::fromUtf8(value);
        if (const QString refused = key.check(key.name, text); !refused.isEmpty()) {
            //% "The settings file %1: %2 The default, %3, is used."
            problem(qtTrId("IDS_3974").arg(path, refused, textOf(defaults, key)));
            continue;
        }
        readInto(settings, key, text);
    }
    // A window's place is taken whole or not at all: one value that is no number puts the window at its default.
    const auto readPlace = [&](std::span<const Key> placeKeys, const QString &refusal) {
        for (const Key &key : placeKeys) {
            const char *value = ini.GetValue(Section, key.name, nullptr);
            if (value && !wholeNumber(QString::fromUtf8(value))) {
                problem(refusal.arg(path, QString::fromLatin1(key.name), QString::fromUtf8(value)));
                return;
            }
        }
        for (const Key &key : placeKeys) {
            if (const char *value = ini.GetValue(Section, key.name, nullptr))
                readInto(settings, key, QString::fromUtf8(value));
        }
    };
    //% "The settings file %1: the place of the board windows is not a number (%2 = \"%3\"): they open at "
    //% "their default place."
    readPlace(boardPlaceKeys, qtTrId("IDS_4401"));
    //% "The settings file %1: the place of the main window is not a number (%2 = \"%3\"): it opens in the "
    //% "middle of the screen."
    readPlace(mainPlaceKeys, qtTrId("IDS_4402"));
    return settings;
}

void SettingsFile::write(const Settings &settings)
{
    if (m_existing == Existing::LeaveAlone)
        return;
    CSimpleIniA ini;
    ini.SetUnicode(true);
    const QByteArray file = QFile::encodeName(m_path);
    errno = 0;
    if (m_existing == Existing::Merge && QFile::exists(m_path) && ini.LoadFile(file.constData()) < 0) {
        //% "Cannot read the settings file \"%1\": %2"
        throw LumenError(qtTrId("IDS_3190").arg(m_path, systemReason()));
    }
    for (const Key &key : keys) {
        if (key.writtenBack)
            ini.SetValue(Section, key.name, textOf(settings, key).toUtf8().constData());
    }
    const Settings defaults;
    for (const std::span<const Key> place :
         {std::span<const Key>(boardPlaceKeys), std::span<const Key>(mainPlaceKeys)}) {
        for (const Key &key : place) {
            const QString text = textOf(settings, key);
            if (text == textOf(defaults, key))
                ini.Delete(Section, key.name);
            else
                ini.SetValue(Section, key.name, text.toUtf8().constData());
        }
    }
    std::string text;
    QSaveFile out(m_path);
    const bool saved = ini.Save(text, false) >= 0 && out.open(QIODevice::WriteOnly)
        && out.write(text.data(), qint64(text.size())) == qint64(text.size()) && out.commit();
    if (!saved) {
        //% "Cannot write the settings file \"%1\": %2"
        throw LumenError(qtTrId("IDS_4014").arg(m_path, out.errorString()));
    }
    // From now on the file on disk is one this program wrote.
    m_existing = Existing::Merge;
}
