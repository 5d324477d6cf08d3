/*
 * Builds a temporary core whose settings point both sign addresses at the LoopbackSign, starts it
 * and makes the main controls; the destructor drops the controls before shutting the core down.
 */
#include "WindowRig.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>

WindowRig::WindowRig()
{
    TestSupport::prepareProgramFolder(m_dir.filePath(QStringLiteral("program")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("data")));
    QFile ini(m_dir.filePath(QStringLiteral("data/Lumenboard.ini")));
    // A sign with port 0 failed to listen; m_ready stays false and no core is made.
    if (sign.port() == 0 || !ini.open(QIODevice::WriteOnly))
        return;
    ini.write(
        QStringLiteral("[General]\nLanguage=1\nWifi IP=127.0.0.1\nWifi Port=%1\nWired IP=127.0.0.1\nWired Port=%1\n")
            .arg(sign.port())
            .toUtf8());
    ini.close();
    dm = std::make_unique<TDM>(TestSupport::testOptions(m_dir.path()));
    dm->startUp();
    controls = std::make_unique<MainControls>(*dm);
    m_ready = true;
}

WindowRig::~WindowRig()
{
    controls.reset();
    if (dm)
        dm->shutDown();
}
