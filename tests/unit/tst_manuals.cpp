// The manuals and the translations hold what the program takes and says: an option, a console command or a
// text added to the program and missing from one of them fails here.
#include "TestSupport.h"
#include "app/CommandLine.h"
#include "app/ConsoleCommand.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Each slot checks one list the program exposes (options, console commands, translation ids)
// against text read from files in the source tree.
class TestManuals : public QObject
{
    Q_OBJECT

private slots:
    void everyOptionIsDocumented_data();
    void everyOptionIsDocumented();
    void theManualPageHasNoOtherOption();
    void everyConsoleCommandIsDocumented_data();
    void everyConsoleCommandIsDocumented();
    void everyTextHasBothLanguages_data();
    void everyTextHasBothLanguages();

private:
    static QString read(const QString &path);
    // The manual page's source with its escaped hyphens plain, so "\-\-data\-dir" reads "--data-dir".
    static QString manualPage()
    {
        return read(QStringLiteral("dist/lumenboard.1")).replace(QStringLiteral("\\-"), QStringLiteral("-"));
    }
    // The text of one ".SH" section of the manual page.
    static QString manualPageSection(const QString &heading);
};

QString TestManuals::read(const QString &path)
{
    QFile file(TestSupport::sourcePath(path));
    // An unreadable file yields an empty string. everyOptionIsDocumented stops on that with the
    // document's name; the other tests then find every name missing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString TestManuals::manualPageSection(const QString &heading)
{
    const QString page = manualPage();
    // The heading must fill a whole '.SH' line, so 'OPTIONS' does not match a longer heading that
    // begins with it.
    const qsizetype start = page.indexOf(QStringLiteral("\n.SH ") + heading + u'\n');
    if (start < 0)
        return {};
    // The section runs up to the next '.SH' or, for the last section, to the end of the page (mid
    // with -1).
    const qsizetype end = page.indexOf(QStringLiteral("\n.SH "), start + 1);
    return page.mid(start, end < 0 ? -1 : end - start);
}

void TestManuals::everyOptionIsDocumented_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("text");
    // Only the OPTIONS section of the manual page counts, so a name mentioned elsewhere on the
    // page does not pass; the other documents are searched whole.
    QTest::newRow("manual page, OPTIONS") << "dist/lumenboard.1" << manualPageSection(QStringLiteral("OPTIONS"));
    QTest::newRow("README") << "README.md" << read(QStringLiteral("README.md"));
    QTest::newRow("operator's manual, English")
        << "docs/manual/en/index.html" << read(QStringLiteral("docs/manual/en/index.html"));
    QTest::newRow("operator's manual, French")
        << "docs/manual/fr/index.html" << read(QStringLiteral("docs/manual/fr/index.html"));
}

void TestManuals::everyOptionIsDocumented()
{
    QFETCH(QString, document);
    QFETCH(QString, text);
    // An empty text means the file or the section was not found; the test fails with its path
    // instead of listing every option as missing.
    QVERIFY2(!text.isEmpty(), qPrintable(document));
    QStringList names = commandLineOptionNames();
    // help and version are expected in every document along with the names from
    // commandLineOptionNames.
    names << QStringLiteral("help") << QStringLiteral("version");
    QStringList missing;
    for (const QString &name : names) {
        // Whole option names only: "--web-port" must not pass for "--web".
        if (!text.contains(QRegularExpression(QStringLiteral("--%1(?![a-z-])").arg(name))))
            missing.append(QStringLiteral("--") + name);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(document + QStringLiteral(" lacks ") + missing.join(u' ')));
}

void TestManuals::theManualPageHasNoOtherOption()
{
    const QString options = manualPageSection(QStringLiteral("OPTIONS"));
    QSet<QString> documented;
    // Takes the first '--name' on each .B, .BI or .BR line of the section (the lazy .*? stops at
    // the first), so a later option on the same line is not collected.
    static const QRegularExpression entry(QStringLiteral("^\\.(?:B|BI|BR) .*?--([a-z][a-z-]*)"),
                                          QRegularExpression::MultilineOption);
    for (QRegularExpressionMatchIterator i = entry.globalMatch(options); i.hasNext();)
        documented.insert(i.next().captured(1));
    const QStringList names = commandLineOptionNames();
    QSet<QString> taken(names.cbegin(), names.cend());
    taken << QStringLiteral("help") << QStringLiteral("version");
    // Set equality fails both ways: for an option the program takes that the page lacks, and for a
    // page entry the program does not take.
    QCOMPARE(documented, taken);
}

void TestManuals::everyConsoleCommandIsDocumented_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("text");
    // The manual page counts only in its CONSOLE COMMANDS section, while the operator's manuals
    // are searched whole for <code> entries.
    QTest::newRow("manual page") << "dist/lumenboard.1" << manualPageSection(QStringLiteral("CONSOLE COMMANDS"));
    QTest::newRow("operator's manual, English")
        << "docs/manual/en/index.html" << read(QStringLiteral("docs/manual/en/index.html"));
    QTest::newRow("operator's manual, French")
        << "docs/manual/fr/index.html" << read(QStringLiteral("docs/manual/fr/index.html"));
}

void TestManuals::everyConsoleCommandIsDocumented()
{
    QFETCH(QString, document);
    QFETCH(QString, text);
    QStringList missing;
    for (const QString &name : ConsoleCommand::names()) {
        // An entry of the manual page (".B init", ".BI brightness") or a command in a manual's table.
        const QRegularExpression entry(QStringLiteral("^\\.B[IR]? %1\\b|<code>%1\\b").arg(name),
                                       QRegularExpression::MultilineOption);
        if (!text.contains(entry))
            missing.append(name);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(document + QStringLiteral(" lacks ") + missing.join(u' ')));
}

void TestManuals::everyTextHasBothLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("French") << "fr";
}

// Each id the sources ask for has a message with a translation in the language's file.
void TestManuals::everyTextHasBothLanguages()
{
    QFETCH(QString, language);
    // Picks the translation file by the fetched language code, for example lumenboard_fr.ts.
    const QString ts = read(QStringLiteral("translations/lumenboard_%1.ts").arg(language));
    QSet<QString> translated;
    // A message counts only if its plain <translation> tag is followed by a character that is
    // neither space nor '<', so an empty or blank translation is missing. An optional
    // <extracomment> may sit between source and translation. A <translation> tag carrying
    // attributes does not match either.
    static const QRegularExpression message(
        QStringLiteral("<message id=\"([^\"]+)\"[^>]*>\\s*<source>[^<]*</source>\\s*"
                       "(?:<extracomment>[^<]*</extracomment>\\s*)?<translation>\\s*[^<\\s]"));
    for (QRegularExpressionMatchIterator i = message.globalMatch(ts); i.hasNext();)
        translated.insert(i.next().captured(1));
    // Plural messages hold their text in <numerusform>, and the first form must not be empty.
    static const QRegularExpression numerus(
        QStringLiteral("<message id=\"([^\"]+)\" numerus=\"yes\">\\s*<source>[^<]*</source>\\s*<translation>\\s*"
                       "<numerusform>[^<]"));
    for (QRegularExpressionMatchIterator i = numerus.globalMatch(ts); i.hasNext();)
        translated.insert(i.next().captured(1));

    // Finds an id only where a string literal directly follows qtTrId( or QT_TRID_NOOP(; an id
    // built at run time is not seen.
    static const QRegularExpression asked(QStringLiteral("(?:qtTrId|QT_TRID_NOOP)\\(\"([^\"]+)\""));
    QStringList missing;
    // Walks every .cpp file under src, subdirectories included; headers are not scanned.
    QDirIterator sources(TestSupport::sourcePath(QStringLiteral("src")), {QStringLiteral("*.cpp")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile file(sources.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(file.readAll());
        for (QRegularExpressionMatchIterator i = asked.globalMatch(code); i.hasNext();) {
            const QString id = i.next().captured(1);
            // An id asked for in several files is listed once.
            if (!translated.contains(id) && !missing.contains(id))
                missing.append(id);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("without a translation: ") + missing.join(u' ')));
}

QTEST_GUILESS_MAIN(TestManuals)
#include "tst_manuals.moc"
