/*
 * Builds this build's Debian package with CPack and unpacks it with dpkg-deb, once, in
 * initTestCase. Both tests then look at the unpacked tree through installed, and at the package's
 * control fields through run. Every tool runs through run, which yields output only after a clean
 * exit with status 0, so a failed tool reaches the checks as an empty string. The second test also
 * starts the sign simulator and the installed program, linked through a settings file written for
 * the run.
 */
#include "TestSupport.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

// The Debian package of this build, unpacked into a scratch root: the installed program must find its own
// files there, run from any folder and show a page on the simulated sign.
class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsTheProgramItsFilesAndDependencies();
    void installedProgramShowsAPage();

private:
    // Standard output of a run that ended with status 0; nothing (and a warning) otherwise.
    std::optional<QString> run(const QString &program, const QStringList &arguments, const QString &folder = {});
    // Maps a path relative to usr onto the unpacked tree, for example "bin/lumenboard" to
    // root/usr/bin/lumenboard inside m_root.
    QString installed(const QString &path) const { return m_root.filePath(QStringLiteral("root/usr/") + path); }

    // Holds the CPack output folder and the unpacked tree, both kept until the test case ends.
    QTemporaryDir m_root;
    QString m_package;
};

std::optional<QString> TestPackage::run(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    // An empty folder leaves the test's own working directory in place.
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    // A timeout after 100 seconds, a crash or a nonzero status all count as failure, and the
    // tool's output goes into the warning.
    if (!process.waitForFinished(100000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s %s failed: %s%s", qPrintable(program), qPrintable(arguments.join(' ')),
                 process.readAllStandardOutput().constData(), process.readAllStandardError().constData());
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

void TestPackage::initTestCase()
{
    if (QStandardPaths::findExecutable("dpkg-deb").isEmpty()
        || QStandardPaths::findExecutable("dpkg-shlibdeps").isEmpty())
        QSKIP("dpkg-deb and dpkg-shlibdeps are needed to build the package (scripts/install-deps installs them)");
    // Packed into a folder of its own, so a `make package` in the build folder meanwhile does not collide.
    const QString out = m_root.filePath("out");
    // Run from the build folder with the build's own CPack configuration, but with the output
    // redirected to the scratch folder.
    QVERIFY(run(LUMENBOARD_CPACK, {"-G", "DEB", "-B", out, "--config", TestSupport::buildPath("CPackConfig.cmake")},
                TestSupport::buildPath(""))
                .has_value());
    // Only a package named with this build's version counts, and exactly one must be there, so
    // m_package is unambiguous.
    const QStringList packages = QDir(out).entryList(QStringList{"lumenboard_" LUMENBOARD_VERSION "_*.deb"});
    QCOMPARE(packages.size(), 1);
    m_package = QDir(out).filePath(packages.first());
    // The package is only extracted, not installed: its files land under the root folder.
    QVERIFY(run("dpkg-deb", {"-x", m_package, m_root.filePath("root")}).has_value());
}

void TestPackage::holdsTheProgramItsFilesAndDependencies()
{
    for (const char *path :
         {"bin/lumenboard", "share/lumenboard/SQL/NewTabScoreB.SQL", "share/lumenboard/SQL/NewTabTempResult.SQL",
          "share/lumenboard/SLLogo.img", "share/lumenboard/lumenboard.service", "share/man/man1/lumenboard.1.gz",
          "share/applications/lumenboard.desktop", "share/icons/hicolor/scalable/apps/lumenboard.svg",
          "share/doc/lumenboard/copyright", "share/doc/lumenboard/changelog.gz"})
        QVERIFY2(QFileInfo::exists(installed(path)), path);
    // value_or turns a failed dpkg-deb into an empty string, which then fails the contains check.
    const QString depends = run("dpkg-deb", {"-f", m_package, "Depends"}).value_or(QString());
    QVERIFY2(depends.contains("libqt6sql6-sqlite") && depends.contains("libqt6core6"), qPrintable(depends));
    // The fonts the windows draw with.
    const QString recommends = run("dpkg-deb", {"-f", m_package, "Recommends"}).value_or(QString());
    QVERIFY2(recommends.contains("fonts-liberation2") && recommends.contains("fonts-materialdesignicons-webfont"),
             qPrintable(recommends));
    // trimmed drops the line end that the version output carries.
    QCOMPARE(run(installed("bin/lumenboard"), {"--version"}).value_or(QString()).trimmed(),
             QString("Lumenboard v " LUMENBOARD_VERSION));
    // The help points at the manuals where the package put them.
    const QString help = run(installed("bin/lumenboard"), {"--help"}).value_or(QString());
    // The help names the man page by its canonical path, so the expected text resolves the scratch
    // path the same way.
    QVERIFY2(
        help.contains("Manual page: man " + QFileInfo(installed("share/man/man1/lumenboard.1.gz")).canonicalFilePath()),
        qPrintable(help));
    QVERIFY2(help.contains("Operator's manual: " + installed("share/lumenboard/manual/en/index.html")),
             qPrintable(help));
}

void TestPackage::installedProgramShowsAPage()
{
    QTemporaryDir work;
    const QString stateFile = work.filePath("sign.json");
    QProcess sign;
    // Port 0 lets the simulator choose its port, and startListeningTool returns the chosen one, or
    // 0 when the start failed.
    const quint16 signPort = TestSupport::startListeningTool(sign, TestSupport::buildPath("signsim"),
                                                             {"--port", "0", "--quiet", "--state", stateFile});
    QVERIFY(signPort);

    QDir().mkpath(work.filePath("data"));
    QFile ini(work.filePath("data/Lumenboard.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The program is pointed at the simulator's address and port.
    ini.write(
        QStringLiteral("[General]\nWifi IP=127.0.0.1\nWifi Port=%1\nLANType=0\nLanguage=1\n").arg(signPort).toUtf8());
    ini.close();

    QProcess program;
    program.setWorkingDirectory(work.path()); // anywhere but beside the program
    // --use-display makes the program send to the sign; the data folder is given explicitly, away
    // from the working directory.
    program.start(installed("bin/lumenboard"),
                  {"--headless", "--use-display", "--data-dir", work.filePath("data"), "--udp-port", "0"});
    QVERIFY(program.waitForStarted());
    program.write("test message\n");

    QByteArray banner;
    // The banner naming the simulator's address and port shows that the program read the settings
    // file.
    QTRY_VERIFY_WITH_TIMEOUT(
        (banner += program.readAllStandardError()).contains(QStringLiteral("127.0.0.1 port %1").arg(signPort).toUtf8()),
        10000);
    // The simulator counts the packets it received in its state file; at least one means a page
    // reached the sign.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QFile file(stateFile);
            return file.open(QIODevice::ReadOnly)
                && QJsonDocument::fromJson(file.readAll()).object().value("packets").toInt() >= 1;
        }(),
        10000);

    // A terminate must end the program with status 0, as a clean shutdown.
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitCode(), 0);
    sign.terminate();
    sign.waitForFinished();
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
