// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/resource.h>

// Little room left in this process's address space while it lives: a limit
// on it of what the process has taken so far and the room given, which
// fails the allocations and the threads past it. The limit it found is
// back at its end.
class SmallAddressSpace {
public:
    explicit SmallAddressSpace(rlim_t roomMegabytes);
    ~SmallAddressSpace();
    SmallAddressSpace(const SmallAddressSpace &) = delete;
    SmallAddressSpace &operator=(const SmallAddressSpace &) = delete;

    // Whether the limit was set.
    bool isSet() const { return set_; }

private:
    rlimit previous_{};
    bool set_ = false;
};
