// An update file as the recorder sent it, loaded into the board tables (SQLite in a temporary folder).
// An update that is refused must leave the tables and the state as they were; one that is loaded gives
// pages whose packets are framed as the sign reads them, with no control character inside a row.
#include "base/LumenError.h"
#include "base/SharedState.h"
#include "output/OutputQueue.h"
#include "output/PageWriter.h"
#include "pages/Boards.h"
#include "pages/PageSelection.h"
#include "sign/Cp1252.h"
#include "sign/SignDecoder.h"
#include "store/BoardTables.h"
#include "store/Ingestion.h"
#include "store/OutsideText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <memory>

namespace {

struct Store
{
    QTemporaryDir dir;
    BoardTables tables;

    Store()
    {
        if (!dir.isValid() || !QDir(dir.path()).mkpath(QStringLiteral("Xfer")))
            qFatal("no temporary folder");
        tables.open(dir.path());
        for (const char *script :
             {"NewTabScoreB.SQL", "NewTabS1.SQL", "NewTabS2.SQL", "NewTabS3.SQL", "NewTabTempResult.SQL"})
            tables.runCreationScript(QStringLiteral(LUMENBOARD_SOURCE_DIR "/SQL/") + QLatin1String(script));
        // Closed with the application, while Qt's database connections still stand: as static data ends,
        // the statements the tables keep prepared would stop SQLite's connection from closing.
        qAddPostRoutine([] { store().tables.close(); });
    }
    static Store &store()
    {
        static Store kept;
        return kept;
    }
};

// Every board composes its page from what was loaded.
void checkPages(SharedState &state, BoardTables &tables)
{
    OutputQueue queue;
    PageWriter writer(state, queue);
    Boards boards(BoardEnvironment{state, tables, writer});
    for (Board *board : boards.all())
        board->UpdateBoard();
    for (const OutputItem &item : queue.items()) {
        const SignDecoder::Result decoded = SignDecoder::parse(toCp1252(item.packet));
        if (!decoded.ok())
            qFatal("a page's packet is not framed as the sign reads it: %s", qPrintable(decoded.error));
        for (const SignCommand &command : decoded.commands) {
            if (command.kind == SignCommand::Kind::WriteString && OutsideText::hasControl(command.data))
                qFatal("a control character inside row %s", qPrintable(command.label));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Store &store = Store::store();
    store.tables.executeStatements({QStringLiteral("DELETE FROM \"ScoreB\""), QStringLiteral("DELETE FROM \"S1\""),
                                    QStringLiteral("DELETE FROM \"S2\""), QStringLiteral("DELETE FROM \"S3\""),
                                    QStringLiteral("DELETE FROM \"TempResult\"")});
    SharedState state;
    state.setDataFolder(store.dir.path() + QLatin1Char('/'));
    // Both decimal separators: recorders write "3.4" whatever the machine's settings.
    state.setRegional(size % 2 ? QLocale(QLocale::French, QLocale::France) : QLocale::c());
    Ingestion ingestion(state, store.tables);

    QFile file(ingestion.updateFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        qFatal("cannot write the update file");
    file.close();

    try {
        const UpdateOutcome outcome = ingestion.load();
        // The style choice as StyleChoice::switchTo works it.
        PageSelection(state).follow(outcome, [&state](BoardStyle style) {
            state.setBoardStyle(style);
            state.setBoardStyle(BoardStyle(qMin(int(style), 2)));
        });
    } catch (const LumenError &) {
        if (store.tables.recordCount(BoardTable::ScoreB) != 0 || store.tables.recordCount(BoardTable::TempResult) != 0
            || state.panelMode() != SharedState().panelMode() || state.boardStyle() != BoardStyle::OneEvent)
            qFatal("a refused update changed the board");
        return 0;
    }
    checkPages(state, store.tables);
    return 0;
}
