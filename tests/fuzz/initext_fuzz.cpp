// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds any bytes at all to the INI reader as a best-results file, and checks
// that a value written into it reads back unchanged.

#include "files/filetext.h"
#include "files/initext.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    files::IniText text = files::IniText::parse(bytes);
    for (int key = 1; key <= 100; ++key) {
        if (const auto value = text.value("Silmuri Parhaat", std::to_string(key)))
            files::utf8FromFileText(*value);
    }

    const std::string written = "Nimi ; mit\xC3\xA4 tahansa;374";
    text.setValues("Silmuri Parhaat", {{"7", written}, {"uusi", "arvo"}});
    const files::IniText again = files::IniText::parse(text.bytes());
    if (again.value("Silmuri Parhaat", "7") != written || again.value("Silmuri Parhaat", "uusi") != "arvo")
        __builtin_trap();
    return 0;
}
