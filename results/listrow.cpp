// SPDX-License-Identifier: GPL-3.0-or-later

#include "listrow.h"

namespace results {

ListRow splitListValue(std::string_view value)
{
    // The value "a;b;10" gives the name "a;b" and the result "10".
    const auto separator = value.rfind(';');
    if (separator == std::string_view::npos)
        return {{}, std::string(value)};
    return {std::string(value.substr(0, separator)), std::string(value.substr(separator + 1))};
}

std::string joinListValue(const ListRow &row)
{
    // Splitting gives the same row back as long as the result itself holds no ";".
    return row.name + ';' + row.result;
}

} // namespace results
