/*
 * Recognises texts rendered from the translation catalogues and maps them back to their id and
 * arguments. The result can then be keyed independently of language or rendered again in the
 * current one. The constructor turns each English and French template into an anchored expression
 * with one capture per placeholder. match picks the matching template with the most literal text.
 * key and retranslated apply match again to the captured arguments, down to MaxDepth levels.
 */
#include "TextCatalogue.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Arguments may themselves be texts of ours ("... (repeated 3 more times)" around an error): so deep.
constexpr int MaxDepth = 3;
// A template with less text around its placeholders would match almost anything.
constexpr int MinLiteralLength = 4;
// Our texts are short; a longer one is taken as it is rather than searched.
constexpr qsizetype MaxTextLength = 4096;

// QString::arg's placeholders: "%" and one or two digits, 1 to 99.
struct Placeholder
{
    qsizetype at = -1;
    qsizetype length = 0;
    int number = 0;
};

Placeholder nextPlaceholder(const QString &text, qsizetype from)
{
    // A "%" with no digit after it is skipped, and "%0" gives number 0 and is skipped too. In "50%
    // of %12 and", the "%" at 2 is skipped and the result is at 7, length 3, number 12.
    for (qsizetype i = text.indexOf(u'%', from); i >= 0 && i + 1 < text.size(); i = text.indexOf(u'%', i + 1)) {
        if (!text.at(i + 1).isDigit())
            continue;
        const bool twoDigits = i + 2 < text.size() && text.at(i + 2).isDigit();
        const int number = text.mid(i + 1, twoDigits ? 2 : 1).toInt();
        if (number > 0)
            return {i, twoDigits ? 3 : 2, number};
    }
    return {};
}

// Each placeholder replaced in one pass, so an argument holding "%1" stays as it is.
QString render(const QString &form, const QStringList &arguments)
{
    // A number beyond the arguments gets an empty string, because QStringList::value returns a
    // default QString when out of range. For example, "%1 of %2" with ["3"] gives "3 of ".
    QString text;
    qsizetype from = 0;
    for (Placeholder p = nextPlaceholder(form, 0); p.at >= 0; p = nextPlaceholder(form, from)) {
        text += QStringView(form).mid(from, p.at - from);
        text += arguments.value(p.number - 1);
        from = p.at + p.length;
    }
    text += QStringView(form).mid(from);
    return text;
}

} // namespace

const TextCatalogue &TextCatalogue::instance()
{
    static const TextCatalogue catalogue;
    return catalogue;
}

TextCatalogue::TextCatalogue()
{
    QTranslator english;
    QTranslator french;
    (void)english.load(QStringLiteral(":/i18n/lumenboard_en.qm"));
    (void)french.load(QStringLiteral(":/i18n/lumenboard_fr.qm"));
    // A translation cannot list its ids; every id the program can use is tried.
    for (int number = 0; number <= 9999; ++number) {
        // For example, number 42 gives IDS_0042. A translator that failed to load translates
        // nothing, so its ids add no templates.
        const QByteArray id = "IDS_" + QByteArray::number(number).rightJustified(4, '0');
        for (const QTranslator *translation : {&english, &french}) {
            const QString text = translation->translate(nullptr, id.constData());
            if (!text.isEmpty())
                add(id, text);
        }
    }
}

void TextCatalogue::add(const QByteArray &id, const QString &text)
{
    // Each literal stretch is escaped and each placeholder becomes a greedy capture. placeholders
    // records the number behind each capture group, so "%2 before %1" records [2, 1].
    Template entry{id, {}, {}, 0};
    QString pattern;
    qsizetype from = 0;
    for (Placeholder p = nextPlaceholder(text, 0); p.at >= 0; p = nextPlaceholder(text, from)) {
        pattern += QRegularExpression::escape(text.mid(from, p.at - from)) + QStringLiteral("(.*)");
        entry.literalLength += int(p.at - from);
        entry.placeholders.append(p.number);
        from = p.at + p.length;
    }
    pattern += QRegularExpression::escape(text.mid(from));
    entry.literalLength += int(text.size() - from);
    // A template without placeholders is kept however short, since it must match exactly. "%1:
    // %2", with only ": " as literal text, is dropped.
    if (!entry.placeholders.isEmpty() && entry.literalLength < MinLiteralLength)
        return;
    // Anchored so the whole text must match; DotMatchesEverything lets a capture span line breaks.
    entry.pattern.setPattern(QRegularExpression::anchoredPattern(pattern));
    entry.pattern.setPatternOptions(QRegularExpression::DotMatchesEverythingOption);
    m_templates.append(std::move(entry));
}

std::optional<TextCatalogue::Match> TextCatalogue::match(const QString &text) const
{
    if (text.size() > MaxTextLength)
        return std::nullopt;
    const Template *best = nullptr;
    QRegularExpressionMatch bestMatch;
    for (const Template &entry : m_templates) {
        // Only strictly more literal text replaces the best so far, so on a tie the template added
        // first wins.
        if (best && entry.literalLength <= best->literalLength)
            continue;
        QRegularExpressionMatch found = entry.pattern.match(text);
        if (found.hasMatch()) {
            best = &entry;
            bestMatch = std::move(found);
        }
    }
    if (!best)
        return std::nullopt;
    Match result{best->id, {}};
    for (qsizetype group = 0; group < best->placeholders.size(); ++group) {
        const int number = best->placeholders.at(group);
        // Sized by the highest placeholder number. Placeholders [3, 1] give three arguments with
        // the second left empty, and a number used twice keeps its later capture.
        if (result.arguments.size() < number)
            result.arguments.resize(number);
        result.arguments[number - 1] = bestMatch.captured(int(group) + 1);
    }
    return result;
}

QString TextCatalogue::key(const QString &text) const
{
    return key(text, 0);
}

QString TextCatalogue::key(const QString &text, int depth) const
{
    // At MaxDepth the text stays as it is, which bounds the recursion through nested arguments.
    const std::optional<Match> found = depth < MaxDepth ? match(text) : std::nullopt;
    if (!found)
        return text;
    QStringList arguments;
    for (const QString &argument : found->arguments)
        arguments.append(key(argument, depth + 1));
    // Not a text anyone reads: control characters keep the id and the arguments apart.
    return QString::fromLatin1(found->id) + QChar(0x1E) + arguments.join(QChar(0x1F));
}

QString TextCatalogue::retranslated(const QString &text) const
{
    return retranslated(text, 0);
}

QString TextCatalogue::retranslated(const QString &text, int depth) const
{
    const std::optional<Match> found = depth < MaxDepth ? match(text) : std::nullopt;
    if (!found)
        return text;
    QStringList arguments;
    for (const QString &argument : found->arguments)
        arguments.append(retranslated(argument, depth + 1));
    // render is used, not QString::arg, so a "%1" inside an argument is not substituted again.
    return render(QCoreApplication::translate(nullptr, found->id.constData()), arguments);
}
