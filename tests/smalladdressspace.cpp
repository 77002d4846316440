// SPDX-License-Identifier: GPL-3.0-or-later

#include "smalladdressspace.h"

#include <fstream>
#include <optional>
#include <string>

namespace {

// The address space the process has taken, in bytes.
std::optional<rlim_t> takenSpace()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The label is 7 characters long, and stoull skips the blanks after it and stops before
        // the unit: "VmSize: 2048 kB" gives 2097152.
        if (line.starts_with("VmSize:"))
            return static_cast<rlim_t>(std::stoull(line.substr(7))) * 1024;
    }
    return std::nullopt;
}

} // namespace

SmallAddressSpace::SmallAddressSpace(rlim_t roomMegabytes)
{
    const std::optional<rlim_t> taken = takenSpace();
    if (!taken || ::getrlimit(RLIMIT_AS, &previous_) != 0)
        return;
    // The hard limit stays as found, since an unprivileged process could not raise it again.
    const rlimit small{*taken + roomMegabytes * 1024 * 1024, previous_.rlim_max};
    set_ = ::setrlimit(RLIMIT_AS, &small) == 0;
}

SmallAddressSpace::~SmallAddressSpace()
{
    // Without a limit set, previous_ may still be all zeros, which must not be applied.
    if (set_)
        ::setrlimit(RLIMIT_AS, &previous_);
}
