// Prints what one update costs from outside, beside the raw cost of the same work, in one run.
//
// Black box: the built lumenboard (headless) hears "UPDATE", fetches the file from a recorder and sends the
// page to a sign; recorder and sign live in this process on 127.0.0.1 and stamp the request's arrival and
// the packet's last byte. The figure is that span minus the one output interval the output tick waits.
// Raw cost: this process fetches the same bytes from the same recorder (length-prefixed, on loopback) and
// rebuilds the same rows through the SQLite C API with prepared statements in one transaction.
// The raw cost is taken twice per update: right after the page (machine warm), and after as long an idle
// as the output interval, which is what the page's send to the sign always meets: each figure then holds
// one connection opened by an idle machine. The cost of that connection alone is printed too.
// Ratios are the figure to read: absolute times on a shared machine are noisy. The figures come from the
// program as it normally runs; a second run with its timeline log on shows where an update's time goes.
//
//     bench_update [--samples N]
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <sqlite3.h>
#include <string_view>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int OutputIntervalMs = 200; // the output tick's default pace
constexpr int BoardColumns = 69;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The update file as recorders write it: UTF-8 with a byte-order mark, one line, a result list of rows.
QByteArray updateFile(int rows, int sequence)
{
    QStringList fields{QStringLiteral("SBDATA"), QStringLiteral("a"), QStringLiteral("bench"), QStringLiteral("0")};
    QStringList columns(BoardColumns);
    columns[26] = QStringLiteral("2"); // SBMode: the result list
    columns[47] = QStringLiteral("-1"); // Station
    columns[61] = QStringLiteral("W 3M FINAL"); // ShortTitle
    columns[10] = QStringLiteral("3.4"); // Tariff
    fields += columns;
    for (int i = 1; i <= rows; ++i) {
        fields += {QString::number(i),  QString::number(400.0 - i - sequence * 0.01, 'f', 2),
                   QStringLiteral("1"), QStringLiteral("Zoé MORVANE%1").arg(i),
                   QString::number(i),  QStringLiteral("FRA")};
    }
    return "\xEF\xBB\xBF" + (fields.join(QLatin1Char('|')) + QStringLiteral("|^\r\n")).toUtf8();
}

int listenLoopback(quint16 &port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&address), length) != 0 || listen(fd, 8) != 0
        || getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        qFatal("cannot listen on 127.0.0.1");
    port = ntohs(address.sin_port);
    return fd;
}

int connectLoopback(quint16 port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
        qFatal("cannot connect to 127.0.0.1:%u", unsigned(port));
    return fd;
}

bool sendAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= size_t(sent);
    }
    return true;
}

// Serves the current file to every "XFER|Update.txt" and stamps when each request arrived.
class Recorder
{
public:
    Recorder()
        : m_listener(listenLoopback(m_port))
        , m_thread([this] { serve(); })
    {
    }
    ~Recorder()
    {
        shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        close(m_listener);
    }
    quint16 port() const { return m_port; }
    void setContent(const QByteArray &content)
    {
        std::lock_guard lock(m_mutex);
        m_content = content;
    }
    Clock::time_point lastRequest()
    {
        std::lock_guard lock(m_mutex);
        return m_request;
    }

private:
    void serve()
    {
        for (int fd; (fd = accept(m_listener, nullptr, nullptr)) >= 0; close(fd)) {
            std::string line;
            char c;
            while (line.size() < 64 && recv(fd, &c, 1, 0) == 1 && (line += c, !line.ends_with("\r\n"))) { }
            QByteArray answer;
            {
                std::lock_guard lock(m_mutex);
                m_request = Clock::now();
                const quint32 length = htonl(quint32(m_content.size()));
                answer = QByteArray(reinterpret_cast<const char *>(&length), 4) + m_content;
            }
            sendAll(fd, answer.constData(), size_t(answer.size()));
        }
    }

    quint16 m_port = 0;
    int m_listener;
    std::mutex m_mutex;
    QByteArray m_content;
    Clock::time_point m_request;
    std::thread m_thread;
};

// Takes one packet per connection, as the sign does, and stamps the arrival of its last byte.
class Sign
{
public:
    struct Packet
    {
        Clock::time_point arrived;
        QByteArray bytes;
    };

    Sign()
        : m_listener(listenLoopback(m_port))
        , m_thread([this] { serve(); })
    {
    }
    ~Sign()
    {
        shutdown(m_listener, SHUT_RDWR);
        m_thread.join();
        close(m_listener);
    }
    quint16 port() const { return m_port; }
    // The next packet that writes string files, waiting up to timeout.
    std::optional<Packet> nextPage(std::chrono::milliseconds timeout)
    {
        const auto until = Clock::now() + timeout;
        std::unique_lock lock(m_mutex);
        for (;;) {
            if (!m_cv.wait_until(lock, until, [this] { return !m_packets.empty(); }))
                return std::nullopt;
            Packet packet = std::move(m_packets.front());
            m_packets.pop_front();
            if (packet.bytes.contains("\x02G"))
                return packet;
        }
    }

private:
    void serve()
    {
        for (int fd; (fd = accept(m_listener, nullptr, nullptr)) >= 0; close(fd)) {
            Packet packet;
            char buffer[4096];
            for (ssize_t got; (got = recv(fd, buffer, sizeof buffer, 0)) > 0;) {
                packet.arrived = Clock::now();
                packet.bytes.append(buffer, got);
            }
            std::lock_guard lock(m_mutex);
            m_packets.push_back(std::move(packet));
            m_cv.notify_all();
        }
    }

    quint16 m_port = 0;
    int m_listener;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<Packet> m_packets;
    std::thread m_thread;
};

// The same work done plainly: one loopback fetch, one transaction of prepared statements.
class RawUpdate
{
public:
    explicit RawUpdate(const QString &databaseFile)
    {
        if (sqlite3_open(databaseFile.toUtf8().constData(), &m_db) != SQLITE_OK)
            qFatal("cannot open %s", qPrintable(databaseFile));
        // The same settings as the board tables: one run's data, no journal on disk, no sync.
        exec("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF; PRAGMA temp_store = MEMORY;");
        const QDir sql(QStringLiteral(LUMENBOARD_SOURCE_DIR "/SQL"));
        for (const QString &script : sql.entryList({QStringLiteral("*.SQL")})) {
            QFile file(sql.filePath(script));
            file.open(QIODevice::ReadOnly);
            exec(file.readAll().constData());
        }
        QStringList marks;
        for (int c = 0; c < BoardColumns; ++c)
            marks.append(QStringLiteral("?"));
        m_update = prepare(QStringLiteral("UPDATE ScoreB SET (%1) = (%2) WHERE rowid = (SELECT min(rowid) FROM ScoreB)")
                               .arg(columnNames().join(u','), marks.join(u',')));
        m_insert = prepare(QStringLiteral("INSERT INTO ScoreB VALUES (%1)").arg(marks.join(u',')));
        m_clearS1 = prepare(QStringLiteral("DELETE FROM S1"));
        m_copyS1 = prepare(QStringLiteral("INSERT INTO S1 SELECT * FROM ScoreB"));
        m_clearList = prepare(QStringLiteral("DELETE FROM TempResult"));
        m_insertRow = prepare(QStringLiteral(
            "INSERT INTO TempResult (Place, Score, Round, Name, StartOrder, TCode) VALUES (?, ?, ?, ?, ?, ?)"));
    }
    ~RawUpdate()
    {
        for (sqlite3_stmt *statement : {m_update, m_insert, m_clearS1, m_copyS1, m_clearList, m_insertRow})
            sqlite3_finalize(statement);
        sqlite3_close(m_db);
    }

    // connectMs: how long the connection took to open.
    static QByteArray fetch(quint16 port, double &connectMs)
    {
        const auto started = Clock::now();
        const int fd = connectLoopback(port);
        connectMs = msBetween(started, Clock::now());
        sendAll(fd, "XFER|Update.txt\r\n", 17);
        QByteArray bytes;
        char buffer[65536];
        for (ssize_t got; (got = recv(fd, buffer, sizeof buffer, 0)) > 0;) {
            bytes.append(buffer, got);
            if (bytes.size() >= 4
                && bytes.size() >= 4 + qint64(ntohl(*reinterpret_cast<const quint32 *>(bytes.data()))))
                break;
        }
        close(fd);
        return bytes.mid(4);
    }

    void rebuild(const QByteArray &file)
    {
        std::string_view line(file.constData(), size_t(file.size()));
        if (line.starts_with("\xEF\xBB\xBF"))
            line.remove_prefix(3);
        line = line.substr(0, line.find("|^"));
        std::vector<std::string_view> fields;
        for (size_t from = 0;;) {
            const size_t bar = line.find('|', from);
            fields.push_back(line.substr(from, bar - from));
            if (bar == std::string_view::npos)
                break;
            from = bar + 1;
        }
        exec("BEGIN");
        bindRange(m_update, fields, 4, BoardColumns);
        step(m_update);
        if (sqlite3_changes(m_db) == 0) {
            bindRange(m_insert, fields, 4, BoardColumns);
            step(m_insert);
        }
        step(m_clearS1);
        step(m_copyS1);
        step(m_clearList);
        for (size_t row = 4 + BoardColumns; row + 6 <= fields.size(); row += 6) {
            bindRange(m_insertRow, fields, row, 6);
            step(m_insertRow);
        }
        exec("COMMIT");
    }

private:
    // In table order, as the creation script made them.
    QStringList columnNames()
    {
        sqlite3_stmt *info = prepare(QStringLiteral("SELECT name FROM pragma_table_info('ScoreB')"));
        QStringList names;
        while (sqlite3_step(info) == SQLITE_ROW)
            names.append(QLatin1Char('"')
                         + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(info, 0)))
                         + QLatin1Char('"'));
        sqlite3_finalize(info);
        return names;
    }
    void exec(const char *sql)
    {
        char *error = nullptr;
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, &error) != SQLITE_OK)
            qFatal("baseline SQL failed: %s", error);
    }
    sqlite3_stmt *prepare(const QString &sql)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            qFatal("baseline prepare failed: %s", sqlite3_errmsg(m_db));
        return statement;
    }
    static void bindRange(sqlite3_stmt *statement, const std::vector<std::string_view> &fields, size_t first, int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::string_view text = first + size_t(i) < fields.size() ? fields[first + size_t(i)] : "";
            if (text.empty())
                sqlite3_bind_null(statement, i + 1);
            else
                sqlite3_bind_text(statement, i + 1, text.data(), int(text.size()), SQLITE_STATIC);
        }
    }
    void step(sqlite3_stmt *statement)
    {
        if (sqlite3_step(statement) != SQLITE_DONE)
            qFatal("baseline step failed: %s", sqlite3_errmsg(m_db));
        sqlite3_reset(statement);
    }

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_update = nullptr, *m_insert = nullptr, *m_clearS1 = nullptr, *m_copyS1 = nullptr,
                 *m_clearList = nullptr, *m_insertRow = nullptr;
};

struct Percentiles
{
    double p50, p90, p99;
};

Percentiles percentiles(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) { return values[size_t(std::ceil(q * double(values.size()))) - 1]; };
    return {at(0.50), at(0.90), at(0.99)};
}

// One raw update, timed whole and its connection alone.
struct RawTimes
{
    double total = 0;
    double connect = 0;
};

RawTimes timeRaw(RawUpdate &raw, quint16 recorderPort)
{
    RawTimes times;
    const auto started = Clock::now();
    raw.rebuild(RawUpdate::fetch(recorderPort, times.connect));
    times.total = msBetween(started, Clock::now());
    return times;
}

struct SizeFigures
{
    int rows = 0;
    std::vector<double> blackBox, rawWarm, rawIdle, connectWarm, connectIdle;
};

void printTable(const std::vector<SizeFigures> &sizes, std::vector<double> SizeFigures::*baseline)
{
    std::printf("%6s | %-23s | %-23s | %s\n", "rows", "black box p50 p90 p99", "raw cost p50 p90 p99",
                "ratio p50 p90 p99");
    for (const SizeFigures &size : sizes) {
        const Percentiles b = percentiles(size.blackBox);
        const Percentiles r = percentiles(size.*baseline);
        std::printf("%6d | %7.2f %7.2f %7.2f | %7.2f %7.2f %7.2f | %5.2f %5.2f %5.2f\n", size.rows, b.p50, b.p90, b.p99,
                    r.p50, r.p90, r.p99, b.p50 / r.p50, b.p90 / r.p90, b.p99 / r.p99);
    }
}

// The marks of the last update in lumenboard's timeline log, from its request to the connect to the sign.
QStringList lastTimeline(const QString &logFile)
{
    QFile file(logFile);
    file.open(QIODevice::ReadOnly);
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QStringList timeline;
    for (const QString &line : lines) {
        if (!line.startsWith(QLatin1String("lumenboard.timeline:")))
            continue;
        if (line.contains(QLatin1String("request sent")))
            timeline.clear();
        if (!timeline.isEmpty() && timeline.constLast().contains(QLatin1String("connect")))
            continue;
        timeline.append(line.mid(21));
    }
    return timeline;
}

// The built program, headless, fetching from the recorder and sending to the sign of this process.
// With the timeline on, it logs where the time of each update goes (category lumenboard.timeline).
class Lumenboard
{
public:
    Lumenboard(const QString &dir, bool timeline, quint16 recorderPort)
        : m_log(QStringLiteral("%1/stderr-%2.txt").arg(dir, timeline ? u"timeline" : u"plain"))
        , m_sink(listenLoopback(m_sinkPort))
    {
        const QString out = QStringLiteral("%1/stdout-%2.txt").arg(dir, timeline ? u"timeline" : u"plain");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (timeline)
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("lumenboard.timeline.debug=true"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        m_process.setProcessEnvironment(environment);
        m_process.setStandardOutputFile(out);
        m_process.setStandardErrorFile(m_log);
        // Scans and replies go to a port nobody reads: a TCP listener's number, free for UDP as well.
        m_process.start(QStringLiteral(LUMENBOARD_BINARY_DIR "/lumenboard"),
                        {QStringLiteral("--headless"), QStringLiteral("--use-display"), QStringLiteral("--data-dir"),
                         dir + QStringLiteral("/data"), QStringLiteral("--udp-port"), QStringLiteral("0"),
                         QStringLiteral("--xfer-port"), QString::number(recorderPort), QStringLiteral("--scan-port"),
                         QString::number(m_sinkPort), QStringLiteral("--reply-port"), QString::number(m_sinkPort)});
        quint16 udpPort = 0;
        for (int waited = 0; udpPort == 0 && waited < 200; ++waited) {
            QThread::msleep(50);
            QFile file(out);
            file.open(QIODevice::ReadOnly);
            const QByteArray text = file.readAll();
            const qsizetype at = text.indexOf("listening on 0.0.0.0:");
            if (at >= 0)
                udpPort = quint16(text.mid(at + 21).split('\n').value(0).trimmed().toUInt());
        }
        if (udpPort == 0)
            qFatal("lumenboard did not start");
        m_target.sin_family = AF_INET;
        m_target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_target.sin_port = htons(udpPort);
    }
    ~Lumenboard()
    {
        m_process.terminate();
        m_process.waitForFinished(10000);
        close(m_udp);
        close(m_sink);
    }
    QString log() const { return m_log; }

    // Announces update number sequence and waits for its page at the sign.
    Sign::Packet update(int sequence, Sign &sign)
    {
        const QByteArray message = QStringLiteral("UPDATE|%1|bench|0|127.0.0.1|^").arg(sequence).toUtf8();
        sendto(m_udp, message.constData(), size_t(message.size()), 0, reinterpret_cast<sockaddr *>(&m_target),
               sizeof m_target);
        std::optional<Sign::Packet> page = sign.nextPage(std::chrono::seconds(5));
        if (!page)
            qFatal("no page reached the sign for update %d", sequence);
        return std::move(*page);
    }

private:
    QString m_log;
    QProcess m_process;
    quint16 m_sinkPort = 0;
    int m_sink;
    int m_udp = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in m_target{};
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int samples = std::max(
        10, int(arguments.value(arguments.indexOf(QStringLiteral("--samples")) + 1, QStringLiteral("40")).toInt()));

    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    Recorder recorder;
    Sign sign;
    QFile ini(data + QStringLiteral("/Lumenboard.ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write(QStringLiteral("[General]\nWifi IP=127.0.0.1\nWifi Port=%1\nLANType=0\n").arg(sign.port()).toUtf8());
    ini.close();

    RawUpdate raw(dir.filePath(QStringLiteral("baseline.sqlite")));

    std::printf("One update: fetch request at the recorder -> page packet at the sign, minus the %d ms output\n"
                "interval, against the raw cost (loopback fetch + SQLite C API rebuild in one transaction).\n"
                "%d samples per size, interleaved; times in ms.\n",
                OutputIntervalMs, samples);
    std::fflush(stdout);
    int sequence = 0;
    const auto announce = [&](Lumenboard &lumenboard, int rows) {
        ++sequence;
        recorder.setContent(updateFile(rows, sequence));
        return lumenboard.update(sequence, sign);
    };
    // The output tick stops one interval after the page: the next page then waits a whole interval.
    const auto pauseAfter = [](const Sign::Packet &page) {
        std::this_thread::sleep_until(page.arrived + std::chrono::milliseconds(OutputIntervalMs + 60));
    };
    const QList<int> sizes{10, 100, 1000};
    std::vector<SizeFigures> figures;
    {
        // The figures come from the program as it normally runs: the timeline off.
        Lumenboard lumenboard(dir.path(), false, recorder.port());
        for (const int rows : sizes) {
            SizeFigures size;
            size.rows = rows;
            constexpr int WarmUp = 3;
            for (int i = 0; i < WarmUp + samples; ++i) {
                const Sign::Packet page = announce(lumenboard, rows);
                const double span = msBetween(recorder.lastRequest(), page.arrived) - OutputIntervalMs;
                const RawTimes warm = timeRaw(raw, recorder.port());
                pauseAfter(page);
                const RawTimes idle = timeRaw(raw, recorder.port());
                if (i >= WarmUp) {
                    size.blackBox.push_back(span);
                    size.rawWarm.push_back(warm.total);
                    size.rawIdle.push_back(idle.total);
                    size.connectWarm.push_back(warm.connect);
                    size.connectIdle.push_back(idle.connect);
                }
            }
            figures.push_back(std::move(size));
        }
    }
    std::printf("\nRaw cost after one output interval of idle, as the page's send to the sign meets it:\n");
    printTable(figures, &SizeFigures::rawIdle);
    std::printf("\nRaw cost right after the page, machine busy just before:\n");
    printTable(figures, &SizeFigures::rawWarm);
    std::vector<double> connectWarm, connectIdle;
    for (const SizeFigures &size : figures) {
        connectWarm.insert(connectWarm.end(), size.connectWarm.begin(), size.connectWarm.end());
        connectIdle.insert(connectIdle.end(), size.connectIdle.begin(), size.connectIdle.end());
    }
    const Percentiles idle = percentiles(connectIdle);
    const Percentiles busy = percentiles(connectWarm);
    std::printf("\nOpening one loopback connection (inside the raw fetch), p50 p90 p99: after idle %.3f %.3f %.3f,"
                "\nbusy just before %.3f %.3f %.3f\n",
                idle.p50, idle.p90, idle.p99, busy.p50, busy.p90, busy.p99);

    // Where the time goes, from a second run with the timeline on.
    Lumenboard lumenboard(dir.path(), true, recorder.port());
    QStringList timelines;
    for (const int rows : sizes) {
        for (int i = 0; i < 3; ++i)
            pauseAfter(announce(lumenboard, rows));
        timelines.append(QStringLiteral("last update with %1 result rows (ms since the request was sent):").arg(rows));
        for (const QString &mark : lastTimeline(lumenboard.log()))
            timelines.append(QStringLiteral("    ") + mark);
    }
    std::printf("\nInside lumenboard, timeline on (category lumenboard.timeline; the tick comes one output interval "
                "after \"queued\"):\n%s\n",
                qPrintable(timelines.join(QLatin1Char('\n'))));
    return 0;
}
