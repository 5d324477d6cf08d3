// The live view in a real browser: headless Chromium loads the page from the program, and what it renders is
// compared with the rows the sign shows.
#include "HeadlessChromium.h"
#include "TestSupport.h"
#include "app/TDM.h"
#include "base/Clock.h"
#include "painting/BitmapFont.h"
#include "sign/Packet.h"
#include "web/LiveView.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The ampersand entity is replaced last, so a text such as "&amp;lt;" ends as "&lt;" and is not
// turned into "<" a second time.
QString unescapeHtml(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    // A non-breaking space becomes U+00A0 rather than a plain space, so the comparison with the
    // sign's rows stays exact.
    text.replace(QLatin1String("&nbsp;"), QString(QChar(0xA0)));
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// Lit dots are yellow; unlit ones and the background are grey or black.
bool isLit(QRgb pixel)
{
    // A lit dot has far more red than blue. Grey and black have equal channels, so the difference
    // for them is near zero.
    return qRed(pixel) - qBlue(pixel) > 30;
}

} // namespace

// Each test runs on a fresh core and live view, which init builds and cleanup tears down, so the
// tests share no data directory and no port.
class TestBrowser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pageMirrorsTheSignRows();
    void canvasDrawsTheSignDots();

private:
    void showPage(const QStringList &rows);
    // Runs Chromium on the page while this event loop keeps serving it; false when it failed or hung.
    bool runChromium(const QStringList &extraArguments, const QString &path, QByteArray *output);
    // The port is the one the view was given when it listened on port 0.
    QString url(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_view->port()).arg(path);
    }

    QString m_chromium;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<LiveView> m_view;
};

void TestBrowser::initTestCase()
{
    // When no Chromium program is found, the whole test case is skipped rather than failed.
    m_chromium = HeadlessChromium::program();
    if (m_chromium.isEmpty())
        QSKIP("chromium is not installed (scripts/install-deps installs it): the browser test does not run");
}

void TestBrowser::init()
{
    // The temporary directory holds the core's data, the Chromium profile and the screenshot, and
    // cleanup removes all of them together.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    StartOptions options;
    options.dataDir = m_dir->filePath(QStringLiteral("data"));
    m_dm = std::make_unique<TDM>(options);
    TestSupport::changeSettings(m_dm->state(),
                                [&](Settings &settings) { settings.WifiIP = QStringLiteral("127.0.0.1"); });
    // A short output interval makes the packet count move quickly, which keeps the wait in
    // showPage brief.
    m_dm->signOutput().setOutputInterval(100);
    m_view = std::make_unique<LiveView>(m_dm->signModel(), m_dm->state());
    // Port 0 lets the system choose a free port, so parallel runs do not collide.
    QVERIFY(m_view->listen(QHostAddress::LocalHost, 0));
}

void TestBrowser::cleanup()
{
    // Objects are released in reverse order of creation: the view was built on the core's sign
    // model and state, and the core keeps its data in the directory.
    m_view.reset();
    m_dm.reset();
    m_dir.reset();
}

void TestBrowser::showPage(const QStringList &rows)
{
    // The packet count is read before queueing. The wait then ends only when exactly one more
    // packet has reached the sign model, or it fails after 20 seconds.
    const int before = m_dm->signModel().state().packets();
    m_dm->outputQueue().appendPair(QStringLiteral("## Write test page .."), Packet::stringFiles(rows));
    QTRY_COMPARE_WITH_TIMEOUT(m_dm->signModel().state().packets(), before + 1, 20000);
}

bool TestBrowser::runChromium(const QStringList &extraArguments, const QString &path, QByteArray *output)
{
    // Each run gets its own profile folder inside the temporary directory. The virtual time budget
    // gives the page's scripts time to run before Chromium dumps the DOM or takes the screenshot.
    const QStringList arguments = HeadlessChromium::arguments(m_dir->filePath(QStringLiteral("chromium")))
        + QStringList{QStringLiteral("--virtual-time-budget=5000")} + extraArguments + QStringList{url(path)};
    return HeadlessChromium::run(m_chromium, arguments, m_dir->path(), output);
}

void TestBrowser::pageMirrorsTheSignRows()
{
    // The rows include a half sign and HTML-special characters, so the page's escaping and text
    // encoding are both put through a round trip.
    const QStringList rows{QStringLiteral("3 SMITH"), QStringLiteral("105B  2.4"), QStringLiteral("7½ 7 6½"),
                           QStringLiteral("<&> \"x\"")};
    showPage(rows);
    const QStringList shown = m_dm->signModel().state().shownRows(Clock::currentTime());
    // The sign model is checked first, so any later mismatch must come from the page and not from
    // the core.
    QCOMPARE(shown.mid(0, rows.size()), rows);

    QByteArray dom;
    QVERIFY(runChromium({QStringLiteral("--dump-dom")}, QStringLiteral("/"), &dom));
    // Group 1 captures the pre element's attributes and group 2 its content across lines; the lazy
    // match stops at the first closing pre.
    static const QRegularExpression mirror(QStringLiteral("<pre id=\"mirror\"([^>]*)>(.*?)</pre>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const auto match = mirror.match(QString::fromUtf8(dom));
    QVERIFY2(match.hasMatch(), dom.left(2000).constData());
    QCOMPARE(unescapeHtml(match.captured(2)).split(u'\n'), shown);
    QVERIFY2(match.captured(1).contains(QLatin1String("data-kind=\"rows\"")), qPrintable(match.captured(1)));
    // data-packets must equal the model's current packet count, which shows that the page reflects
    // the latest packet.
    QVERIFY2(match.captured(1).contains(QStringLiteral("data-packets=\"%1\"").arg(m_dm->signModel().state().packets())),
             qPrintable(match.captured(1)));
}

// Reads the LED grid back from a screenshot and compares every dot with the sign's font.
void TestBrowser::canvasDrawsTheSignDots()
{
    // The last row is wider than the sign: it widens the board and keeps its last digit; trailing spaces do not.
    const QStringList rows{QStringLiteral("1 JONES"), QStringLiteral("305C 3.0"), QStringLiteral("  8½  8  7½"),
                           QStringLiteral("7+      73.60"), QStringLiteral("8             ")};
    showPage(rows);
    const QStringList shown = m_dm->signModel().state().shownRows(Clock::currentTime());
    // The board is as wide as the display setting or the longest row without its trailing spaces,
    // whichever is larger. "7+      73.60" counts 13 characters, while "8             " counts 1
    // after trimming.
    int characters = m_dm->state().displayCharacters();
    for (const QString &row : shown)
        characters = std::max(characters, int(QString(row).remove(QRegularExpression(QStringLiteral(" +$"))).size()));
    QCOMPARE(characters, 13);
    const int rowCount = m_dm->state().displayRows();
    // Each character takes its glyph width plus a one-dot gap, and one more dot starts the board.
    // With a 5-dot font, 13 characters give 13 × 6 + 1 = 79 dots.
    const int dotsWide = characters * (BitmapFont::Width + 1) + 1;
    const int dotsHigh = rowCount * (BitmapFont::Height + 1) + 1;

    const QString file = m_dir->filePath(QStringLiteral("board.png"));
    // The TV mode: no header, so every pixel that is not black belongs to the sign.
    QVERIFY(runChromium({QStringLiteral("--screenshot=") + file, QStringLiteral("--window-size=800,900"),
                         QStringLiteral("--hide-scrollbars")},
                        QStringLiteral("/?full"), nullptr));
    // Converting to RGB32 gives every pixel the same layout, whatever format the PNG was saved in.
    const QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!image.isNull(), "no screenshot");

    // drawn grows to the bounding box of every pixel that is not black; the mask drops the alpha
    // byte.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                drawn |= QRect(x, y, 1, 1);
    QVERIFY2(drawn.isValid(), "the screenshot is black");
    // The last dot is one pixel short of its pitch.
    const int pitch = qRound((drawn.width() + 1) / double(dotsWide));
    QVERIFY2(pitch >= 4, qPrintable(QStringLiteral("dots of %1 pixels").arg(pitch)));
    // The rows must use the same pitch as the columns, so the dots are square.
    QCOMPARE(qRound((drawn.height() + 1) / double(dotsHigh)), pitch);

    int lit = 0;
    for (int y = 0; y < dotsHigh; ++y) {
        for (int x = 0; x < dotsWide; ++x) {
            // Index 0 is the border, so subtracting 1 gives the offset into cells of glyph size
            // plus gap. With a 5-dot font, x = 7 falls in column 1 at gx 0, and gx = 5 is the gap.
            const int row = (y - 1) / (BitmapFont::Height + 1);
            const int gy = (y - 1) % (BitmapFont::Height + 1);
            const int column = (x - 1) / (BitmapFont::Width + 1);
            const int gx = (x - 1) % (BitmapFont::Width + 1);
            bool expected = false;
            // A dot is expected lit only inside a glyph cell, within the shown rows and within
            // that row's length. The border, the gaps and the cells past a short row stay dark.
            if (x > 0 && y > 0 && gx < BitmapFont::Width && gy < BitmapFont::Height && row < shown.size()
                && column < shown.at(row).size())
                expected = BitmapFont::isLit(BitmapFont::glyph(shown.at(row).at(column)), gx, gy);
            // The sample point is the middle of the dot's pitch; a pitch of 6 puts it 2 pixels in
            // from the dot's corner.
            const QPoint centre(drawn.left() + x * pitch + (pitch - 1) / 2, drawn.top() + y * pitch + (pitch - 1) / 2);
            const bool seen = isLit(image.pixel(centre));
            // The test stops at the first dot that differs and names its coordinates, its row text
            // and its character.
            if (seen != expected)
                QFAIL(qPrintable(QStringLiteral("dot %1,%2 (row %3 \"%4\", character %5) is %6 on the page")
                                     .arg(x)
                                     .arg(y)
                                     .arg(row)
                                     .arg(shown.value(row))
                                     .arg(column)
                                     .arg(seen ? QStringLiteral("lit") : QStringLiteral("dark"))));
            lit += seen;
        }
    }
    // This requires the rows to have lit a real number of dots, so a board that is almost entirely
    // dark cannot pass just because the comparison found nothing lit.
    QVERIFY(lit > 50);
}

QTEST_GUILESS_MAIN(TestBrowser)
#include "tst_browser.moc"
