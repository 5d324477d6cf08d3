// Prints what one update costs: loading an update file of a long result list into the board
// tables, composing the result-list page, and turning the page into the bytes for the sign.
#include "base/SharedState.h"
#include "display/Cp1252.h"
#include "display/Packet.h"
#include "pages/PageSettings.h"
#include "pages/Ranking.h"
#include "store/BoardTables.h"
#include "store/Ingestion.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QString updateLine(int resultRows)
{
    QStringList fields{QStringLiteral("SBDATA"), QStringLiteral("a"), QStringLiteral("bench"), QStringLiteral("0")};
    QStringList columns(Col::Count);
    columns[Col::SBMode] = QStringLiteral("2");
    columns[Col::Station] = QStringLiteral("-1");
    columns[Col::ShortTitle] = QStringLiteral("W 3M FINAL");
    columns[Col::Tariff] = QStringLiteral("3.4");
    fields += columns;
    for (int i = 1; i <= resultRows; ++i) {
        fields += {QString::number(i),  QString::number(400.0 - i, 'f', 2),
                   QStringLiteral("1"), QStringLiteral("Zoé MORVANE%1").arg(i),
                   QString::number(i),  QStringLiteral("FRA")};
    }
    return fields.join(QLatin1Char('|')) + QStringLiteral("|^\r\n");
}

template <typename F> double microsecondsPer(int runs, F &&work)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < runs; ++i)
        work();
    return double(clock.nsecsElapsed()) / 1000.0 / runs;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    SharedState state;
    state.DataFolder = dir.path() + QLatin1Char('/');
    QDir().mkpath(state.DataFolder + QStringLiteral("Xfer"));
    QDir().mkpath(state.DataFolder + QStringLiteral("SLUData"));

    BoardTables tables;
    tables.open(state.DataFolder + QStringLiteral("SLUData"));
    const QDir sql(QStringLiteral(LUMENBOARD_SOURCE_DIR "/SQL"));
    for (const QString &script : sql.entryList({QStringLiteral("*.SQL")}))
        tables.TableCreate(sql.filePath(script));

    Ingestion ingestion(state, tables, {});
    std::printf("%-44s %12s\n", "operation", "us per run");
    for (int rows : {10, 100, 1000}) {
        QFile file(ingestion.updateFilePath());
        file.open(QIODevice::WriteOnly);
        file.write(updateLine(rows).toUtf8());
        file.close();
        const double load = microsecondsPer(50, [&] { ingestion.load(); });
        std::printf("load an update with %4d result rows           %12.1f\n", rows, load);
    }

    state.ListPageSize = 4;
    const std::optional<BoardRecord> scoreB = tables.record(BoardTable::ScoreB);
    const PageSettings settings = PageSettings::from(state);
    const double compose = microsecondsPer(10000, [&] {
        tables.tempResult().first();
        TfrmRanking::compose(scoreB, tables.tempResult(), settings);
    });
    std::printf("%-44s %12.2f\n", "compose the result-list page", compose);

    tables.tempResult().first();
    const QStringList rows = TfrmRanking::compose(scoreB, tables.tempResult(), settings).page->rows;
    const double encode = microsecondsPer(10000, [&] { toCp1252(Packet::stringFiles(rows)); });
    std::printf("%-44s %12.2f\n", "build and encode the page's packet", encode);

    tables.dropAll();
    return 0;
}
