#pragma once

#include "LoopbackSign.h"
#include "app/MainControls.h"
#include "app/TDM.h"

#include <QTemporaryDir>

#include <memory>

// A core ready for its windows, in a folder of its own: English, both sign addresses on a LoopbackSign that takes
// every packet, the data module created, the main controls made. The windows are the test's to make.
class WindowRig
{
public:
    WindowRig();
    ~WindowRig();

    // False when the folder or the settings could not be written; the test stops there.
    bool isReady() const { return m_ready; }

    LoopbackSign sign;
    std::unique_ptr<TDM> dm;
    std::unique_ptr<MainControls> controls;

private:
    QTemporaryDir m_dir;
    bool m_ready = false;
};
