// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sched.h>

// The calling thread, and the threads it starts meanwhile, kept to the
// first processor it may use while this lives, so that a count of threads
// taken from the processors (QThread::idealThreadCount) is one; the
// processors it had are back at its end.
class OneProcessor {
public:
    OneProcessor();
    ~OneProcessor();
    OneProcessor(const OneProcessor &) = delete;
    OneProcessor &operator=(const OneProcessor &) = delete;

    bool isSet() const { return set_; }

private:
    cpu_set_t previous_{};
    bool set_ = false;
};
