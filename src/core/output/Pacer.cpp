/*
 * Turns the pacer's due moment into a timer wait, which is zero once that moment is due.
 */
#include "Pacer.h"

Pacer::Ms Pacer::waitFrom(Time now) const
{
    if (isDue(now))
        return Ms(0);
    return std::chrono::floor<Ms>(due() - now);
}
