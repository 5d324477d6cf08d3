#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>

// Recognises a text the program composed from its translated texts, in either language, so that one fault
// reported before and after a language switch stays one fault, and reads in the language now in use.
// It knows every text of both translations; main thread only.
class TextCatalogue
{
public:
    static const TextCatalogue &instance();

    // The same for a text composed in English or in French; the text itself when none of ours composed it.
    QString key(const QString &text) const;
    // The text as the interface language now in use writes it.
    QString retranslated(const QString &text) const;

private:
    struct Template
    {
        QByteArray id;
        QRegularExpression pattern; // the whole text, each placeholder a group
        QList<int> placeholders; // the number of each group's placeholder, %1 being 1
        int literalLength = 0; // characters outside the placeholders: the longer, the surer a match
    };
    struct Match
    {
        QByteArray id;
        QStringList arguments; // argument i for placeholder %i+1
    };

    TextCatalogue();
    void add(const QByteArray &id, const QString &text);
    std::optional<Match> match(const QString &text) const;
    QString key(const QString &text, int depth) const;
    QString retranslated(const QString &text, int depth) const;

    QList<Template> m_templates;
};
