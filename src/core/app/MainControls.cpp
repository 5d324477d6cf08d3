#include "MainControls.h"

#include "ConsoleCommand.h"
#include "Folders.h"
#include "TDM.h"
#include "pages/Board.h"

#include <algorithm>

MainControls::MainControls(TDM &dm, QObject *parent)
    : QObject(parent)
    , m_dm(dm)
    , m_guard(dm.errors())
    , m_initialisation(dm.state(), dm.outputQueue(), dm.pageWriter())
    , m_brightness(dm.state(), dm.outputQueue())
    , m_testPages(dm.state(), dm.pageWriter())
{
    connect(&m_brightness, &Brightness::indexChanged, this, &MainControls::changed);
    // A board's real page ends a blank test that still waits to empty the sign: its empty page goes out
    // first, never after the real page.
    connect(&dm.boards(), &Boards::aboutToSend, &m_testPages, &TestPages::finishBlankTest);
}

void MainControls::applyStoredSettings()
{
    SharedState &s = m_dm.state();
    m_halfText = s.half();
    m_brightness.applyStoredLevel();
    setPortIndex(int(s.lanType()));
    m_dm.signOutput().setOutputInterval(s.outputInterval());
    m_initialisation.forgetLogo();
    emit changed();
}

QString MainControls::initialiseSign()
{
    const QString error = run([this] { m_initialisation.initialiseSign(); });
    if (error.isEmpty())
        emit changed();
    return error;
}

namespace {

// "Memory: 25 is outside 5 to 19", the control's caption first.
QString outside(const QString &caption, const QString &value, const QString &lowest, const QString &highest)
{
    //% "%1: %2 is outside %3 to %4"
    return qtTrId("IDS_4700").arg(caption, value, lowest, highest);
}

QString outside(const QString &caption, int value, int lowest, int highest)
{
    return outside(caption, QString::number(value), QString::number(lowest), QString::number(highest));
}

QString milliseconds(int ms)
{
    //% "%1 ms"
    return qtTrId("IDS_4701").arg(ms);
}

} // namespace

QString MainControls::setStyle(int index)
{
    if (index < 0 || index >= StyleChoice::ItemCount) {
        //% "ScoreBoard Style"
        return outside(qtTrId("IDS_3500"), index, 0, StyleChoice::ItemCount - 1);
    }
    return run([this, index] { m_dm.styleChoice().setIndex(index); });
}

QString MainControls::showScoreboard()
{
    return run([this] { m_dm.styleChoice().showScoreboard(); });
}

QString MainControls::setBrightness(int level)
{
    if (level < 0 || level >= Brightness::Levels) {
        //% "Brightness"
        return outside(qtTrId("IDS_3504"), level, 0, Brightness::Levels - 1);
    }
    return run([this, level] { m_brightness.setIndex(level); });
}

QString MainControls::sendTestPage(TestPage page)
{
    return run([this, page] { m_testPages.send(page); });
}

QString MainControls::toggleLanguage()
{
    return run([this] {
        SharedState &s = m_dm.state();
        InterfaceLanguage language = s.language();
        if (language == InterfaceLanguage::English)
            language = InterfaceLanguage::French;
        else if (language == InterfaceLanguage::French)
            language = InterfaceLanguage::English;
        else
            return; // a stored code that is neither stays as it is
        s.setInterfaceLanguage(language);
        m_dm.findHelpProgram();
        m_dm.localisation().setLanguage(language);
        emit changed();
    });
}

QString MainControls::updateBoard(Board &board)
{
    return run([&board] { board.UpdateBoard(); });
}

QString MainControls::portCaption(int index)
{
    if (index == 1) {
        //% "Wired"
        return qtTrId("IDS_3603");
    }
    //% "Wifi"
    return qtTrId("IDS_3604");
}

QString MainControls::openBoard(Board &board)
{
    return run([&board] { board.showWithoutSending(); });
}

void MainControls::setPortIndex(int index)
{
    index = std::clamp(index, 0, 1);
    if (index == m_portIndex)
        return;
    m_portIndex = index;
    // The output tick reads LANType for every packet, so waiting packets follow the switch too.
    m_dm.state().setLanType(Connection(m_portIndex));
    emit changed();
}

int MainControls::fontIndex() const
{
    const QString &font = m_dm.state().settings().DisplayFont;
    return font == QStringLiteral("5") ? 0 : font == QStringLiteral("7") ? 1 : -1;
}

QString MainControls::setHalf(const QString &text)
{
    const QString problem = takeHalf(text);
    if (problem.isEmpty()) {
        m_halfText = m_dm.state().half();
        emit changed();
    }
    return problem;
}

void MainControls::editHalf(const QString &text)
{
    if (text.isEmpty()) {
        m_halfText = text; // an empty edit changes nothing
        return;
    }
    m_halfText = takeHalf(text).isEmpty() ? text : m_dm.state().half();
    emit changed();
}

QString MainControls::takeHalf(const QString &text)
{
    const QString first = text.left(!text.isEmpty() && text.at(0).isHighSurrogate() ? 2 : 1);
    // The recorder's messages use "$" and "~" as field marks; a control character would end up inside the
    // awards' rows, where the sign reads it as a command.
    if (first.isEmpty() || !Settings::halfProblem(first).isEmpty()) {
        //% "Half character: \"%1\" is refused: $, ~ and control characters cannot stand for a half point; "
        //% "any other character will do"
        return qtTrId("IDS_4702").arg(ConsoleCommand::printable(first));
    }
    m_dm.state().setHalfText(first);
    return {};
}

QString MainControls::setRows(int rows)
{
    // A count no sign can address would be allocated as a page. Zero and negative counts are the
    // window's to take, as its spin edit has no bounds: they give an empty page.
    if (const QString problem = Settings::displayRowsProblem(rows); !problem.isEmpty())
        return problem;
    m_dm.state().setDisplayRows(rows);
    return {};
}

QString MainControls::setChars(int characters)
{
    if (const QString problem = Settings::displayCharactersProblem(characters); !problem.isEmpty())
        return problem;
    m_dm.state().setDisplayCharacters(characters);
    return {};
}

QString MainControls::setInterval(int ms)
{
    if (ms < IntervalMin || ms > IntervalMax) {
        //% "Interval"
        return outside(qtTrId("IDS_3515"), milliseconds(ms), milliseconds(IntervalMin), milliseconds(IntervalMax));
    }
    m_dm.signOutput().setOutputInterval(ms);
    return {};
}

QString MainControls::setMemory(int ticks)
{
    if (ticks < MemoryMin || ticks > MemoryMax) {
        //% "Memory"
        return outside(qtTrId("IDS_3516"), ticks, MemoryMin, MemoryMax);
    }
    m_dm.state().setMemorySetting(ticks);
    return {};
}

QString MainControls::setTextFile(int ticks)
{
    if (ticks < TextFileMin || ticks > TextFileMax) {
        //% "Text file"
        return outside(qtTrId("IDS_3517"), ticks, TextFileMin, TextFileMax);
    }
    m_dm.state().setTextFileSetting(ticks);
    return {};
}

void MainControls::applyRows(int rows)
{
    reportRefusal(setRows(rows));
}

void MainControls::applyChars(int characters)
{
    reportRefusal(setChars(characters));
}

void MainControls::applyInterval(int ms)
{
    reportRefusal(setInterval(ms));
}

void MainControls::applyMemory(int ticks)
{
    reportRefusal(setMemory(ticks));
}

void MainControls::applyTextFile(int ticks)
{
    reportRefusal(setTextFile(ticks));
}

void MainControls::reportRefusal(const QString &problem)
{
    // The old value stays; the window shows it again.
    if (!problem.isEmpty()) {
        m_dm.errors().report(problem);
        emit changed();
    }
}

void MainControls::setUseLogo(bool checked)
{
    SharedState &s = m_dm.state();
    if (checked != s.useLogo()) {
        s.setLogoUsed(checked);
        if (checked && !s.logoInitialised())
            initialiseSign();
    }
    emit changed();
}

void MainControls::setUseDisplay(bool checked)
{
    m_dm.setSignInUse(checked);
    emit changed();
}

QString MainControls::setLogging(bool checked)
{
    const QString error = m_dm.setLoggingOn(checked);
    emit changed();
    return error;
}

bool MainControls::logoTestEnabled() const
{
    return m_dm.state().useLogo();
}
