// SPDX-License-Identifier: GPL-3.0-or-later

#include "oneprocessor.h"

OneProcessor::OneProcessor()
{
    if (::sched_getaffinity(0, sizeof previous_, &previous_) != 0)
        return;
    int first = 0;
    // Finds the lowest-numbered processor allowed: with 2 and 3 allowed, first ends at 2.
    while (first < CPU_SETSIZE && !CPU_ISSET(first, &previous_))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    set_ = first < CPU_SETSIZE && ::sched_setaffinity(0, sizeof one, &one) == 0;
}

OneProcessor::~OneProcessor()
{
    // The 0 means the calling thread, so destroy this on the thread that made it; after a failed
    // narrowing nothing needs restoring.
    if (set_)
        ::sched_setaffinity(0, sizeof previous_, &previous_);
}
