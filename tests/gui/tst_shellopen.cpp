// "Help" and "Open Log folder": what the desktop cannot open is reported with the path, in the interface
// language; what exists goes to the desktop.
#include "base/ErrorReport.h"
#include "base/Localisation.h"
#include "gui/ShellOpen.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Installed with QDesktopServices::setUrlHandler for "file" URLs, it records each URL the code
// under test hands to the desktop instead of opening it.
class UrlCatcher : public QObject
{
    Q_OBJECT

public slots:
    void open(const QUrl &url) { urls.append(url); }

public:
    QList<QUrl> urls;
};

class TestShellOpen : public QObject
{
    Q_OBJECT

private slots:
    void missingPathIsReportedWithIt_data();
    void missingPathIsReportedWithIt();
    void anExistingFolderGoesToTheDesktop();

private:
    // Each data row sets the language on this object before the call, and the report must come out
    // in that language.
    Localisation m_localisation;
};

void TestShellOpen::missingPathIsReportedWithIt_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("report"); // PATH stands for the path asked for
    QTest::newRow("English") << 1 << "Help"
                             << "Help: PATH does not exist";
    QTest::newRow("French") << 2 << "Aide"
                            << "Aide : PATH n'existe pas";
}

void TestShellOpen::missingPathIsReportedWithIt()
{
    QFETCH(int, language);
    QFETCH(QString, control);
    QFETCH(QString, report);
    m_localisation.setLanguage(InterfaceLanguage(language));
    QTemporaryDir dir;
    // The subfolders are never created inside the fresh temporary folder, so this path does not
    // exist.
    const QString path = dir.filePath(QStringLiteral("manual/en/index.html"));
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    ErrorReport errors;
    QSignalSpy reported(&errors, &ErrorReport::reported);

    QVERIFY(!ShellOpen::open(errors, control, path));
    // The handler is removed before the first check, so a failing check cannot leave it pointing
    // at the catcher after the catcher is destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(reported.size(), 1);
    // replace() edits the local report in place; the spy's first emission must carry exactly that
    // text as its first argument.
    QCOMPARE(reported.at(0).at(0).toString(), report.replace(QStringLiteral("PATH"), path));
    // A missing path is only reported, never handed to the desktop.
    QVERIFY(catcher.urls.isEmpty());
}

void TestShellOpen::anExistingFolderGoesToTheDesktop()
{
    QTemporaryDir dir;
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    ErrorReport errors;
    QSignalSpy reported(&errors, &ErrorReport::reported);

    QVERIFY(ShellOpen::open(errors, QStringLiteral("Open Log folder"), dir.path()));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // An existing folder goes to the desktop once, as a local-file URL, and nothing is reported.
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(dir.path())});
    QCOMPARE(reported.size(), 0);
}

QTEST_MAIN(TestShellOpen)
#include "tst_shellopen.moc"
