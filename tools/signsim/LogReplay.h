#pragma once

#include "SignSimulator.h"

// Plays a packet log through the simulated sign: every packet is decoded and applied as if it had
// arrived, its frame printed after the comment that came with it, or drawn into one PNG per frame.
class LogReplay
{
public:
    // Returns the exit code: 0 when every packet was read and decoded, 1 otherwise.
    static int run(const QString &logPath, const QString &pngFolder, const SimulatorOptions &options);
};
