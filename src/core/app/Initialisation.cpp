/*
 * Queues the sign's full start-up sequence and reads the logo picture it sends. initialiseSign
 * reads the logo first, so a failed read throws before anything is queued. It then appends command
 * packets to the output queue in a fixed order, with pauses after memory and picture writes sized
 * from the stored settings. It ends by having the page writer select text file C when the logo is
 * used, else A. readLogo turns the logo file into ASCII lines each ended by the packet CR, and
 * logoFile prefers the operator's copy over the program's.
 */
#include "Initialisation.h"

#include "Brightness.h"
#include "base/Clock.h"
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "output/PageWriter.h"
#include "sign/Packet.h"

#include <QFile>
#include <QFileInfo>

namespace {

// String files A to J as the sign shows them before the first page; A is filled in by the caller.
const char *const initialTexts[] = {"", "FFN", "", "DPT.", "", "PLONGEON", "", "SPLASHLEDGER", "", ""};

} // namespace

Initialisation::Initialisation(SharedState &state, OutputQueue &queue, PageWriter &pageWriter)
    : m_state(state)
    , m_queue(queue)
    , m_pageWriter(pageWriter)
{
}

QString Initialisation::logoFile() const
{
    const QString own = m_state.dataFolder() + QStringLiteral("Logo.img");
    return QFileInfo::exists(own) ? own : m_state.programFolder() + QStringLiteral("SLLogo.img");
}

QString Initialisation::readLogo(const QString &path)
{
    QFile file(path);
    //% "Cannot read the logo file \"%1\": %2"
    const QString unreadable = qtTrId("IDS_3150");
    if (!file.open(QIODevice::ReadOnly))
        throw LumenError(unreadable.arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw LumenError(unreadable.arg(path, file.errorString()));

    QString picture;
    // Each byte yields at most one character, and one more covers the final CR added for an
    // unterminated last line.
    picture.reserve(bytes.size() + 1);
    bool lineOpen = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '\r' || c == '\n') {
            // A CR LF pair is taken as one line end, so "a\r\nb" gives "a" CR "b" CR, while a lone
            // CR or LF also ends a line.
            if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
            picture += Packet::CR;
            lineOpen = false;
            continue;
        }
        // Bytes from 0x80 up become "?", keeping the picture to 7-bit characters.
        picture += (static_cast<unsigned char>(c) < 0x80) ? QLatin1Char(c) : QLatin1Char('?');
        lineOpen = true;
    }
    if (lineOpen)
        picture += Packet::CR; // the last line had no line end of its own
    return picture;
}

void Initialisation::forgetLogo()
{
    m_state.setLogoInitialised(false);
}

void Initialisation::initialiseSign()
{
    // Clearing first leaves the picture empty if readLogo throws, rather than keeping the previous
    // one.
    m_state.setLogoPicture({});
    m_state.setLogoPicture(readLogo(logoFile()));

    const bool logo = m_state.useLogo();
    m_queue.appendPair(QStringLiteral("## Config memory for text files and strings files"),
                       Packet::memoryConfiguration());
    m_queue.appendPauses(m_state.memorySetting());
    if (logo) {
        m_state.setLogoInitialised(true);
        m_queue.appendPair(QStringLiteral("## Config memory for Large dots picture file"), Packet::pictureMemory());
        m_queue.appendPauses(m_state.memorySetting());
    }
    m_queue.appendPair(QStringLiteral("## Set run day for text files to always .."), Packet::runDay());
    m_queue.appendPair(QStringLiteral("## Delete all run times for text file 0 .."), Packet::deleteRunTimes());
    m_queue.appendPair(QStringLiteral("Set run time table for text file A"), Packet::runTimeTable(u'A'));
    m_queue.appendPair(QStringLiteral("Set run time table for text file B"), Packet::runTimeTable(u'B'));
    if (logo)
        m_queue.appendPair(QStringLiteral("Set run time table for text file C"), Packet::runTimeTable(u'C'));

    // Ten string files, labels A to J. A is blanks as wide as the display, so 16 characters gives
    // 16 spaces, and a negative width gives an empty string.
    for (int i = 0; i < 10; ++i) {
        const QChar label(u'A' + i);
        const QString text
            = i == 0 ? QString(qMax(0, m_state.displayCharacters()), u' ') : QString::fromLatin1(initialTexts[i]);
        m_queue.appendPair(QStringLiteral("## Write string file %1 ..").arg(label), Packet::stringFile(label, text));
    }

    m_queue.appendPair(QStringLiteral("## Set time of day .."), Packet::timeOfDay(Clock::currentTime()));
    m_queue.appendPair(QStringLiteral("## Set time format to 24-hour .."), Packet::timeFormat24());
    if (logo) {
        m_queue.appendPair(QStringLiteral("## Write RGB dots picture file 000000000"),
                           Packet::picture(m_state.logoPicture()));
        m_queue.appendPauses(m_state.textFileSetting());
        m_queue.appendPair(QStringLiteral("## Write text file C (for picture file) .."), Packet::textFileC());
        m_queue.appendPauses(m_state.textFileSetting());
    }
    Brightness::queueTextFiles(m_state, m_queue);

    m_pageWriter.SelectTextFile(logo ? u'C' : u'A', true,
                                QStringLiteral("## Set text file run sequence C or A active .."));
}
