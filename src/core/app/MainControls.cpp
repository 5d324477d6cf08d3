#include "MainControls.h"

#include "Folders.h"
#include "TDM.h"
#include "pages/Board.h"

#include <algorithm>

MainControls::MainControls(TDM &dm, Initialisation::Clock clock, QObject *parent)
    : QObject(parent)
    , m_dm(dm)
    , m_guard(dm.errors())
    , m_initialisation(dm.state(), dm.outputQueue(), dm.pageWriter(), std::move(clock))
    , m_brightness(dm.state(), dm.outputQueue())
    , m_testPages(dm.state(), dm.pageWriter())
{
    connect(&m_brightness, &Brightness::indexChanged, this, &MainControls::changed);
    // A board's real page ends a blank test that still waits to empty the sign: its empty page goes out
    // first, never after the real page.
    connect(&dm.boards(), &Boards::aboutToSend, &m_testPages, &TestPages::finishBlankTest);
}

void MainControls::FormCreate()
{
    SharedState &s = m_dm.state();
    m_halfText = s.half();
    m_brightness.applyStoredLevel();
    setPortIndex(int(s.lanType()));
    m_dm.signOutput().setOutputInterval(s.outputInterval());
    s.LogoInitialised = false;
    emit changed();
}

QString MainControls::SpTBXInitialiseClick()
{
    const QString error = run([this] { m_initialisation.SpTBXInitialiseClick(); });
    if (error.isEmpty())
        emit changed();
    return error;
}

QString MainControls::setStyle(int index)
{
    return run([this, index] { m_dm.styleChoice().setIndex(index); });
}

QString MainControls::DisplayTBItemClick()
{
    return run([this] { m_dm.styleChoice().DisplayTBItemClick(); });
}

QString MainControls::setBrightness(int level)
{
    return run([this, level] { m_brightness.setIndex(level); });
}

QString MainControls::testPage(void (TestPages::*click)())
{
    return run([this, click] { (m_testPages.*click)(); });
}

QString MainControls::SpTBXItemLanguageClick()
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
        s.setLanguage(language);
        s.HelpProgram = Folders::helpProgram(s.ProgramFolder, language, s.HelpProgram);
        m_dm.localisation().setLanguage(language);
        emit changed();
    });
}

QString MainControls::updateBoard(Board &board)
{
    return run([&board] { board.UpdateBoard(); });
}

void MainControls::setPortIndex(int index)
{
    index = std::clamp(index, 0, 1);
    if (index == m_portIndex)
        return;
    m_portIndex = index;
    RgPortClick();
}

void MainControls::RgPortClick()
{
    // The output tick reads LANType for every packet, so waiting packets follow the switch too.
    m_dm.state().setLanType(Connection(m_portIndex));
    emit changed();
}

int MainControls::fontIndex() const
{
    const QString &font = m_dm.state().DisplayFont;
    return font == QStringLiteral("5") ? 0 : font == QStringLiteral("7") ? 1 : -1;
}

void MainControls::EdtHalfChange(const QString &text)
{
    SharedState &s = m_dm.state();
    if (text.isEmpty()) {
        m_halfText = text;
        return;
    }
    const QString first = text.left(text.at(0).isHighSurrogate() ? 2 : 1);
    // The recorder's messages use "$" and "~" as field marks; a control character would end up inside the
    // awards' rows, where the sign reads it as a command.
    if (!Settings::halfProblem(first).isEmpty()) {
        m_halfText = s.half();
    } else {
        m_halfText = text;
        s.setHalf(first);
    }
    emit changed();
}

void MainControls::SeRowsChange(int rows)
{
    // A value no sign can address would be allocated as a page: refused, the old value stays.
    if (const QString problem = Settings::displayRowsProblem(rows); !problem.isEmpty())
        m_dm.errors().report(problem);
    else
        m_dm.state().setDisplayRows(rows);
}

void MainControls::SeCharsChange(int characters)
{
    if (const QString problem = Settings::displayCharactersProblem(characters); !problem.isEmpty())
        m_dm.errors().report(problem);
    else
        m_dm.state().setDisplayCharacters(characters);
}

void MainControls::SeIntervalChange(int ms)
{
    m_dm.signOutput().setOutputInterval(std::clamp(ms, IntervalMin, IntervalMax));
}

void MainControls::SeMemoryChange(int ticks)
{
    m_dm.state().setMemorySetting(std::clamp(ticks, MemoryMin, MemoryMax));
}

void MainControls::SeTextFileChange(int ticks)
{
    m_dm.state().setTextFileSetting(std::clamp(ticks, TextFileMin, TextFileMax));
}

void MainControls::CbLogoClick(bool checked)
{
    SharedState &s = m_dm.state();
    if (checked != s.useLogo()) {
        s.setUseLogo(checked);
        if (checked && !s.LogoInitialised)
            SpTBXInitialiseClick();
    }
    emit changed();
}

void MainControls::CbUseLEDClick(bool checked)
{
    m_dm.state().setUseDisplay(checked);
    emit changed();
}

void MainControls::CbLoggingClick(bool checked)
{
    m_dm.setLoggingOn(checked);
    emit changed();
}

bool MainControls::logoTestEnabled() const
{
    return m_dm.state().useLogo();
}
