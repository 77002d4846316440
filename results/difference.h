#pragma once

#include <cstdint>
#include <string_view>

namespace results {

// The total minus the best stored result. A best result that does not read
// as a number, or a difference out of the signed 32-bit range, gives 0.
std::int32_t differenceToBest(std::int32_t total, std::string_view bestResult);

} // namespace results
