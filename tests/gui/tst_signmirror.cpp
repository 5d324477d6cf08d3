// The sign mirror in the main window: after every packet the output tick takes (pages, test pages, the
// initialisation), it draws the board as the sign shows it, dot for dot in the sign's font, and it grows and
// shrinks with the window.
#include "TestSupport.h"
#include "app/MainControls.h"
#include "app/TDM.h"
#include "gui/Confirmation.h"
#include "gui/SignMirror.h"
#include "gui/TfrmMain.h"
#include "painting/BitmapFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

class TestSignMirror : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void mirrorsEveryPacketTaken_data();
    void mirrorsEveryPacketTaken();
    void scalesWithTheWindow();

private:
    // Clicks the control, says yes to its question if it asks one, and waits until the output tick has taken
    // everything it queued.
    void clickAndDrain(const QString &control);
    // The rows as the mirror's dots show them, read back from the widget's pixels with the sign's font;
    // a character no glyph matches reads as "?".
    QStringList rowsSeen() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    // The sign's addresses point here: a sign that takes every packet, on loopback.
    std::unique_ptr<QTcpServer> m_sign;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<MainControls> m_controls;
    std::unique_ptr<TfrmMain> m_window;
};

void TestSignMirror::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void TestSignMirror::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    TestSupport::prepareProgramFolder(m_dir->filePath(QStringLiteral("program")));
    m_sign = std::make_unique<QTcpServer>();
    QVERIFY(m_sign->listen(QHostAddress::LocalHost, 0));
    connect(m_sign.get(), &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_sign->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    QDir().mkpath(m_dir->filePath(QStringLiteral("data")));
    QFile ini(m_dir->filePath(QStringLiteral("data/Lumenboard.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(
        QStringLiteral("[General]\nLanguage=1\nWifi IP=127.0.0.1\nWifi Port=%1\n").arg(m_sign->serverPort()).toUtf8());
    ini.close();
    m_dm = std::make_unique<TDM>(TestSupport::testOptions(m_dir->path()));
    m_dm->DataModuleCreate();
    m_controls = std::make_unique<MainControls>(*m_dm);
    m_window = std::make_unique<TfrmMain>(*m_dm, *m_controls);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->findChild<QSpinBox *>(QStringLiteral("SeInterval"))->setValue(MainControls::IntervalMin);
    m_window->findChild<QCheckBox *>(QStringLiteral("CbUseLED"))->click();
}

void TestSignMirror::cleanup()
{
    m_window.reset();
    m_controls.reset();
    if (m_dm)
        m_dm->DataModuleDestroy();
    m_dm.reset();
    m_sign.reset();
    m_dir.reset();
}

void TestSignMirror::clickAndDrain(const QString &control)
{
    QSignalSpy drained(&m_dm->signOutput(), &SignOutput::drained);
    QWidget *widget = m_window->findChild<QWidget *>(control);
    QVERIFY2(widget, qPrintable(control));
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->click();
    else
        QTest::mouseClick(widget, Qt::LeftButton);
    if (QMessageBox *question = m_window->confirmation().box())
        question->findChild<QAbstractButton *>(QStringLiteral("ConfirmationYes"))->click();
    QVERIFY(drained.wait(30000));
}

QStringList TestSignMirror::rowsSeen() const
{
    auto *mirror = m_window->findChild<SignMirror *>(QStringLiteral("SignMirror"));
    const QImage image = mirror->grab().toImage();
    const QRect board = mirror->boardRect();
    const int dot = mirror->dotPixels();
    const auto lit = [&](int x, int y) {
        const QRgb pixel = image.pixel(board.left() + x * dot + dot / 2, board.top() + y * dot + dot / 2);
        return qRed(pixel) > 0x60 && qBlue(pixel) < 0x40;
    };
    const int columns = (board.width() / dot - 1) / (BitmapFont::Width + 1);
    const int rowCount = (board.height() / dot - 1) / (BitmapFont::Height + 1);
    QStringList rows;
    for (int r = 0; r < rowCount; ++r) {
        QString row;
        for (int c = 0; c < columns; ++c) {
            BitmapFont::Glyph seen{};
            for (int gx = 0; gx < BitmapFont::Width; ++gx) {
                for (int gy = 0; gy < BitmapFont::Height; ++gy) {
                    if (lit(1 + c * (BitmapFont::Width + 1) + gx, 1 + r * (BitmapFont::Height + 1) + gy))
                        seen[gx] |= static_cast<unsigned char>(1 << gy);
                }
            }
            QChar found = u'?';
            for (char16_t code = 0x20; code <= 0x7E; ++code) {
                if (BitmapFont::glyph(QChar(code)) == seen) {
                    found = QChar(code);
                    break;
                }
            }
            row += found;
        }
        rows.append(row);
    }
    return rows;
}

void TestSignMirror::mirrorsEveryPacketTaken_data()
{
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("rows");

    const QString blank(12, u' ');
    QTest::newRow("test dive") << QStringList{
        "LblDive"} << QStringList{"A.KORVELANKA", "         USK", " 202 B    1M", "         1.6", "4+          ",
                                  "3+       PTS", "3      17.60", "3+          ", "4      TOTAL", "      185.65"};
    QTest::newRow("test message") << QStringList{"LblMessage"}
                                  << QStringList{blank,          "FFN         ", blank, "DPT.        ", blank,
                                                 "PLONGEON    ", blank,          blank, "SPLASHLEDGER", blank};
    QTest::newRow("initialisation writes its opening text")
        << QStringList{"LblResult", "SpTBXItemInitialise"}
        << QStringList{blank,          "FFN         ", blank,          "DPT.        ", blank,
                       "PLONGEON    ", blank,          "SPLASHLEDGER", blank,          blank};
    // Text file B shows the sign's clock on row 9.
    QTest::newRow("next event after the initialisation")
        << QStringList{"SpTBXItemInitialise", "LblCountDownClock"}
        << QStringList{blank,          "PROCHAIN    ", "CONCOURS    ", blank,     "HOMMES 1M   ",
                       "14:35       ", blank,          blank,          "(clock)", blank};
}

void TestSignMirror::mirrorsEveryPacketTaken()
{
    QFETCH(QStringList, controls);
    QFETCH(QStringList, rows);

    for (const QString &control : controls)
        clickAndDrain(control);
    QStringList seen = rowsSeen();
    const qsizetype clock = rows.indexOf(QStringLiteral("(clock)"));
    if (clock >= 0)
        seen[clock] = rows.at(clock);
    QCOMPARE(seen, rows);
}

void TestSignMirror::scalesWithTheWindow()
{
    clickAndDrain(QStringLiteral("LblDive"));
    const auto *mirror = m_window->findChild<SignMirror *>(QStringLiteral("SignMirror"));
    const int opening = mirror->dotPixels();
    QVERIFY2(opening >= 3, qPrintable(QString::number(opening)));

    m_window->resize(m_window->width() + 600, m_window->height() + 400);
    QTRY_VERIFY(mirror->dotPixels() > opening);
    QVERIFY(mirror->rect().contains(mirror->boardRect()));
    QCOMPARE(rowsSeen().first(), QStringLiteral("A.KORVELANKA"));

    m_window->resize(m_window->minimumSizeHint());
    QTRY_VERIFY(mirror->dotPixels() < opening);
    QVERIFY(mirror->rect().contains(mirror->boardRect()));
}

QTEST_MAIN(TestSignMirror)
#include "tst_signmirror.moc"
