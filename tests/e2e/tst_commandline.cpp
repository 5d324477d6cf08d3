/*
 * Runs the built lumenboard executable as a child process with command lines that must end it at
 * once, and checks its exit status, what it prints and what it leaves on disk. The data function
 * gives each case arguments and expected words containing the placeholders FILE and HERE. The test
 * function swaps these for real paths inside a fresh temporary folder before starting the process.
 * A second test reads the --help text back against the parser's own option names and checks the
 * manual page path it advertises.
 */
#include "TestSupport.h"
#include "app/CommandLine.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The program as a user starts it with a wrong command line or an unusable folder: the exit status, and a
// message that names what is wrong. None of these may start the program or create the default data folder.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void endsAtOnceNamingTheCause_data();
    void endsAtOnceNamingTheCause();
    void helpNamesEveryOptionAndAManualPageThatExists();
};

void TestCommandLine::endsAtOnceNamingTheCause_data()
{
    QTest::addColumn<QStringList>("arguments"); // FILE: a plain file; HERE: a folder beside it
    QTest::addColumn<bool>("bareProgram"); // a copy of the executable with none of its files
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("words");

    // Usage errors end with status 2, and the message quotes the option and the rejected value;
    // "to 65535" checks that the allowed range is named too.
    QTest::newRow("port not a number") << QStringList{"--udp-port", "abc"} << false << 2
                                       << QStringList{"--udp-port", "'abc'", "to 65535"};
    QTest::newRow("port too high") << QStringList{"--xfer-port", "70000"} << false << 2
                                   << QStringList{"--xfer-port", "'70000'"};
    QTest::newRow("port zero") << QStringList{"--headless", "--scan-port", "0"} << false << 2
                               << QStringList{"--scan-port", "'0'"};
    QTest::newRow("port signed") << QStringList{"--reply-port", "+80"} << false << 2
                                 << QStringList{"--reply-port", "'+80'"};
    QTest::newRow("negative time-out") << QStringList{"--sign-timeout", "-5"} << false << 2
                                       << QStringList{"--sign-timeout", "'-5'"};
    QTest::newRow("time-out not a number")
        << QStringList{"--xfer-timeout", "5s"} << false << 2 << QStringList{"--xfer-timeout", "'5s'"};
    QTest::newRow("broadcast not an address")
        << QStringList{"--broadcast", "pool.local"} << false << 2 << QStringList{"--broadcast", "'pool.local'", "IPv4"};
    QTest::newRow("recorders not addresses") << QStringList{"--recorders", "10.1.2.3, pool-pc"} << false << 2
                                             << QStringList{"--recorders", "'10.1.2.3, pool-pc'"};
    // An empty --data-dir counts as a usage error (2), not as an unusable folder (1).
    QTest::newRow("empty data folder") << QStringList{"--data-dir", ""} << false << 2 << QStringList{"--data-dir"};
    // A missing value and an unknown option are matched without their dashes, and the message must
    // point the user at --help.
    QTest::newRow("missing value") << QStringList{"--udp-port"} << false << 2 << QStringList{"udp-port", "--help"};
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << false << 2 << QStringList{"frobnicate", "--help"};
    QTest::newRow("help-all is not offered")
        << QStringList{"--help-all"} << false << 2 << QStringList{"help-all", "--help"};
    // Each stray positional word must be quoted separately in the message.
    QTest::newRow("extra words") << QStringList{"--headless", "start", "now"} << false << 2
                                 << QStringList{"'start'", "'now'"};
    // Help and version end with status 0, so the one-line rule further down does not apply to
    // them.
    QTest::newRow("help") << QStringList{"--help"} << false << 0
                          << QStringList{"--data-dir", "--udp-port",    "--use-display", "display",       "brightness",
                                         "quit",       "Orvex/SLUtils", "--broadcast",   "scan [ADDRESS]"};
    QTest::newRow("version") << QStringList{"--version"} << false << 0
                             << QStringList{"Lumenboard v " LUMENBOARD_VERSION};
    // Folder problems end with status 1, which keeps them apart from the usage errors above.
    QTest::newRow("data folder is a file")
        << QStringList{"--headless", "--data-dir", "FILE"} << false << 1 << QStringList{"FILE", "it is a file"};
    QTest::newRow("data folder under a file") << QStringList{"--headless", "--data-dir", "FILE/data"} << false << 1
                                              << QStringList{"FILE/data", "Not a directory"};
    // With only the executable copied into HERE/bin, the message must name a missing SQL script
    // and both HERE/bin/ and HERE/share/lumenboard/.
    QTest::newRow("program files missing")
        << QStringList{"--headless", "--data-dir", "HERE/data"} << true << 1
        << QStringList{"SQL/NewTabScoreB.SQL", "HERE/bin/", "HERE/share/lumenboard/"};
}

void TestCommandLine::endsAtOnceNamingTheCause()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, bareProgram);
    QFETCH(int, status);
    QFETCH(QStringList, words);

    QTemporaryDir dir;
    // The arguments and the expected words both get the canonical path, so they agree whether or
    // not the program resolves links in the paths it prints.
    const QString file = QFileInfo(dir.path()).canonicalFilePath() + "/a-file";
    // An empty plain file, which the FILE cases use where a folder is expected.
    QFile plain(file);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Takes the text by value, so replace works on a copy and the caller's string stays unchanged.
    const auto fill = [&](QString text) {
        return text.replace("FILE", file).replace("HERE", QFileInfo(dir.path()).canonicalFilePath());
    };
    for (QString &argument : arguments)
        argument = fill(argument);

    QString program = TestSupport::buildPath("lumenboard");
    if (bareProgram) {
        QVERIFY(QDir().mkpath(dir.filePath("bin")));
        QVERIFY(QFile::copy(program, dir.filePath("bin/lumenboard")));
        program = dir.filePath("bin/lumenboard");
    }

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The data home points into the temporary folder, so the check at the end sees only what this
    // run created.
    environment.insert("XDG_DATA_HOME", dir.filePath("home-data"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // The wait is 10 seconds; a run that does not end within it has gone on past the command line.
    QVERIFY(process.waitForFinished(10000));
    // Standard output and standard error are joined, so an expected word matches whichever stream
    // the program writes it to.
    const QString output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == status, qPrintable(output));
    for (const QString &word : words)
        QVERIFY2(output.contains(fill(word)), qPrintable(word + " is not in: " + output));
    // Every error must fit on one line; trimmed drops the final newline so it is not counted.
    if (status != 0)
        QVERIFY2(output.trimmed().count('\n') == 0, qPrintable("more than one line: " + output));
    // The Orvex folder under the data home must not appear; that is where a default data folder
    // would be created.
    QVERIFY(!QFileInfo::exists(dir.filePath("home-data/Orvex")));
}

// Run from the build folder as a developer does: the program's own name, every option of the parser, and a
// manual page that man can open from there.
void TestCommandLine::helpNamesEveryOptionAndAManualPageThatExists()
{
    QProcess process;
    process.start(TestSupport::buildPath("lumenboard"), {"--help"});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(help.startsWith("Usage: lumenboard [options]\n"), qPrintable(help));
    // Each option begins its own help line after two spaces, and the capture stops at the first
    // space: "  --udp-port <port>" yields "udp-port".
    static const QRegularExpression ownLine("^  --(\\S+)", QRegularExpression::MultilineOption);
    QStringList listed;
    for (QRegularExpressionMatchIterator i = ownLine.globalMatch(help); i.hasNext();)
        listed.append(i.next().captured(1));
    // Every option the parser defines must have its own help line.
    for (const QString &name : commandLineOptionNames())
        QVERIFY2(listed.contains(name), qPrintable(name + " is not in:\n" + help));
    // When run from the build folder, man is given a path, and that path must be an existing file.
    static const QRegularExpression manPage("^Manual page: man (\\S+)$", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch page = manPage.match(help);
    QVERIFY2(page.hasMatch(), qPrintable(help));
    QVERIFY2(QFileInfo(page.captured(1)).isFile(), qPrintable(page.captured(1)));
    // Only the form of the manual's path is checked here; whether the file exists is not.
    QVERIFY(help.contains(
        QRegularExpression("^Operator's manual: .*/manual/en/index.html$", QRegularExpression::MultilineOption)));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
