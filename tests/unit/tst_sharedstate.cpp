/*
 * Checks that SharedState emits changed with exactly one key per real change of a notifying value,
 * and none when a value is set again. This is checked through its own setters, through setSettings
 * and through the MainControls handlers of a TDM that is never started. Tables of named lambdas
 * drive the data-driven slots by index. The last slot checks that out-of-range display rows and
 * characters are refused with one error report, keeping the previous value.
 */
#include "app/MainControls.h"
#include "app/TDM.h"
#include "base/SharedState.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

using Key = SharedState::Key;

namespace {

// One setter call, paired with the key its change must be notified under.
struct Change
{
    const char *name;
    Key key;
    // Applies a value that differs from the start value, so the first call must notify.
    std::function<void(SharedState &)> apply;
};

// Each notifying value, set to something other than its start value.
const Change stateChanges[] = {
    {"UseDisplay", Key::UseDisplay, [](SharedState &s) { s.setDisplayUsed(true); }},
    {"LoggingOn", Key::LoggingOn, [](SharedState &s) { s.setLoggingShown(true); }},
    {"LANType", Key::LANType, [](SharedState &s) { s.setLanType(Connection::Wired); }},
    {"Half", Key::Half, [](SharedState &s) { s.setHalfText(QStringLiteral("½")); }},
    {"DisplayRows", Key::DisplayRows, [](SharedState &s) { s.setDisplayRows(8); }},
    {"DisplayCharacters", Key::DisplayCharacters, [](SharedState &s) { s.setDisplayCharacters(16); }},
    {"Language", Key::Language,
     [](SharedState &s) {
         // The start value is the system's language.
         const bool english = Settings::systemLanguage() == InterfaceLanguage::English;
         // Picks whichever language is not the start value, so this setter always changes
         // something.
         s.setInterfaceLanguage(english ? InterfaceLanguage::French : InterfaceLanguage::English);
     }},
    {"SelectedHost", Key::SelectedHost, [](SharedState &s) { s.setSelectedHost(QStringLiteral("Pool-A")); }},
    {"BoardStyle", Key::BoardStyle, [](SharedState &s) { s.setBoardStyle(BoardStyle::DualEventsFromUpdate); }},
    {"CurrentTextFile", Key::CurrentTextFile, [](SharedState &s) { s.setCurrentTextFile(QStringLiteral("B")); }},
    {"OutputInterval", Key::OutputInterval, [](SharedState &s) { s.setOutputIntervalMs(300); }},
    {"MemorySetting", Key::MemorySetting, [](SharedState &s) { s.setMemorySetting(12); }},
    {"TextFileSetting", Key::TextFileSetting, [](SharedState &s) { s.setTextFileSetting(7); }},
    {"UseLogo", Key::UseLogo, [](SharedState &s) { s.setLogoUsed(true); }},
    {"LumIndex", Key::LumIndex, [](SharedState &s) { s.setLumIndex(3); }},
    {"UpdateIdle", Key::UpdateIdle, [](SharedState &s) { s.setUpdateIdle(false); }},
};

// A MainControls handler and the key it must make the shared state notify. The RgPort entry shows
// that a port index edit notifies LANType.
struct Handler
{
    const char *name;
    Key key;
    std::function<void(MainControls &)> apply;
};

// The main window's controls that edit a notifying value.
const Handler controlChanges[] = {
    {"applyRows", Key::DisplayRows, [](MainControls &c) { c.applyRows(8); }},
    {"applyChars", Key::DisplayCharacters, [](MainControls &c) { c.applyChars(16); }},
    {"applyInterval", Key::OutputInterval, [](MainControls &c) { c.applyInterval(300); }},
    {"applyMemory", Key::MemorySetting, [](MainControls &c) { c.applyMemory(12); }},
    {"applyTextFile", Key::TextFileSetting, [](MainControls &c) { c.applyTextFile(7); }},
    {"editHalf", Key::Half, [](MainControls &c) { c.editHalf(QStringLiteral("ab")); }},
    {"RgPort", Key::LANType, [](MainControls &c) { c.setPortIndex(1); }},
    {"setUseDisplay", Key::UseDisplay, [](MainControls &c) { c.setUseDisplay(true); }},
};

// Collects the key argument of each changed emission, in emission order; the spy holds one
// argument list per signal.
QList<Key> keysOf(const QSignalSpy &spy)
{
    QList<Key> keys;
    for (const QList<QVariant> &arguments : spy)
        keys.append(arguments.at(0).value<Key>());
    return keys;
}

} // namespace

class TestSharedState : public QObject
{
    Q_OBJECT

private slots:
    void setterNotifiesEachChangeOnce_data();
    void setterNotifiesEachChangeOnce();
    void settingsFromTheFileNotifyWhatDiffers();
    void controlNotifiesWhatItEdits_data();
    void controlNotifiesWhatItEdits();
    void pageSizeNoSignCanAddressIsRefused_data();
    void pageSizeNoSignCanAddressIsRefused();
};

void TestSharedState::setterNotifiesEachChangeOnce_data()
{
    QTest::addColumn<int>("change");
    // Each row carries only an index; the slot looks the entry up in stateChanges by it.
    for (int i = 0; i < int(std::size(stateChanges)); ++i)
        QTest::newRow(stateChanges[i].name) << i;
}

void TestSharedState::setterNotifiesEachChangeOnce()
{
    QFETCH(int, change);
    const Change &c = stateChanges[change];
    SharedState state;
    QSignalSpy spy(&state, &SharedState::changed);

    c.apply(state);
    // Exactly one emission, carrying this entry's key and no other.
    QCOMPARE(keysOf(spy), QList<Key>{c.key});
    // The same value again is no change.
    c.apply(state);
    QCOMPARE(spy.size(), 1);
}

void TestSharedState::settingsFromTheFileNotifyWhatDiffers()
{
    SharedState state;
    QSignalSpy spy(&state, &SharedState::changed);
    // Starts from the current settings, so only the fields changed below differ.
    Settings read = state.settings();
    // WifiIP changes but is not a notifying value. It is stored, as checked below, yet no key is
    // expected for it.
    read.WifiIP = QStringLiteral("127.0.0.1");
    read.DisplayRows = 8;
    read.LANType = Connection::Wired;
    // The system language is already the start value, so setting it adds no key.
    read.Language = Settings::systemLanguage(); // the default: no change

    state.setSettings(read);
    // The keys must come in this order, LANType before DisplayRows.
    QCOMPARE(keysOf(spy), (QList<Key>{Key::LANType, Key::DisplayRows}));
    QCOMPARE(state.settings().WifiIP, QStringLiteral("127.0.0.1"));
    QCOMPARE(state.displayRows(), 8);
    QCOMPARE(state.lanType(), Connection::Wired);

    // Applying the same settings a second time emits nothing more.
    state.setSettings(read);
    QCOMPARE(spy.size(), 2);
}

void TestSharedState::controlNotifiesWhatItEdits_data()
{
    QTest::addColumn<int>("handler");
    for (int i = 0; i < int(std::size(controlChanges)); ++i)
        QTest::newRow(controlChanges[i].name) << i;
}

// The data module is never started: no folder is read and no port is bound.
void TestSharedState::controlNotifiesWhatItEdits()
{
    QFETCH(int, handler);
    const Handler &h = controlChanges[handler];
    // The TDM is built from default StartOptions. MainControls writes through dm.state(), whose
    // changed signal is spied.
    TDM dm{StartOptions()};
    MainControls controls(dm);
    QSignalSpy spy(&dm.state(), &SharedState::changed);

    h.apply(controls);
    QCOMPARE(keysOf(spy), QList<Key>{h.key});
    // The same edit a second time must not emit again.
    h.apply(controls);
    QCOMPARE(spy.size(), 1);
}

void TestSharedState::pageSizeNoSignCanAddressIsRefused_data()
{
    QTest::addColumn<bool>("rows"); // else characters
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("taken");

    // Rows up to 26 are taken and 27 is refused. There is no lower bound, so 0 rows is taken.
    QTest::newRow("26 rows, string files A to Z") << true << 26 << true;
    QTest::newRow("27 rows") << true << 27 << false;
    QTest::newRow("0 rows: no lower bound") << true << 0 << true;
    QTest::newRow("2,000,000,000 rows") << true << 2000000000 << false;
    QTest::newRow("1 character") << false << 1 << true;
    // Characters up to 65535 are taken and 65536 is refused; -1 is taken.
    QTest::newRow("65535 characters") << false << 65535 << true;
    QTest::newRow("65536 characters") << false << 65536 << false;
    QTest::newRow("-1 characters: no lower bound") << false << -1 << true;
}

// A refused value is reported and the value before it stays.
void TestSharedState::pageSizeNoSignCanAddressIsRefused()
{
    QFETCH(bool, rows);
    QFETCH(int, value);
    QFETCH(bool, taken);
    TDM dm{StartOptions()};
    MainControls controls(dm);
    QSignalSpy reported(&dm.errors(), &ErrorReport::reported);

    if (rows)
        controls.applyRows(value);
    else
        controls.applyChars(value);
    const SharedState &s = dm.state();
    // A refused value leaves the start values, which the test expects to be 10 rows or 12
    // characters.
    QCOMPARE(rows ? s.displayRows() : s.displayCharacters(), taken ? value : (rows ? 10 : 12));
    // Each refusal gives exactly one ErrorReport::reported; a taken value gives none.
    QCOMPARE(reported.size(), taken ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestSharedState)
#include "tst_sharedstate.moc"
