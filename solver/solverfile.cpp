// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's table in a file: "SILMURI-TABLE", the format, the rules'
// version, the table (the values, variances and bonus chances in floats,
// then the bases in double) and the checksum.

#include "checkedfile.h"
#include "solver.h"

#include <array>
#include <ostream>

namespace optimal {

namespace {

// Puts a solved table into a byte stream, header first and checksum last, and reads it back in the
// same order into a solver whose tables already have their sizes. A failure at any step of reading
// yields nothing, not a partly filled solver.
constexpr std::array<char, 13> Magic = {'S', 'I', 'L', 'M', 'U', 'R', 'I', '-', 'T', 'A', 'B', 'L', 'E'};
constexpr std::uint32_t Format = 2;

// Written and read whole as one object, so a change to its fields changes the file's layout and
// needs a new Format.
struct Header {
    std::array<char, 13> magic;
    std::uint32_t format;
    std::uint64_t rules;
    std::uint64_t values;
    std::uint64_t bases;
};

} // namespace

void Solver::write(std::ostream &file) const
{
    CheckedWriter writer([&file](const void *from, std::size_t bytes) { file.write(static_cast<const char *>(from), static_cast<std::streamsize>(bytes)); });
    Header header{};
    header.magic = Magic;
    header.format = Format;
    header.rules = rulesVersion();
    header.values = values_.size();
    header.bases = bases_.size();
    writer.write(&header, 1);
    writer.write(values_.data(), values_.size());
    writer.write(variances_.data(), variances_.size());
    writer.write(bonusChances_.data(), bonusChances_.size());
    writer.write(bases_.data(), bases_.size());
    writer.finish();
}

std::optional<Solver> Solver::read(const ReadBytes &file)
{
    // Made first, as it supplies the rules' version and sizes that the header must match.
    Solver solver;
    CheckedReader reader(file);
    Header header{};
    if (!reader.read(&header, 1) || header.magic != Magic || header.format != Format || header.rules != solver.rulesVersion()
        || header.values != solver.values_.size() || header.bases != solver.bases_.size())
        return std::nullopt;
    // Same order as in write(). The header has no counts for variances and bonus chances: their
    // lengths come from the new solver.
    if (!reader.read(solver.values_.data(), solver.values_.size()) || !reader.read(solver.variances_.data(), solver.variances_.size())
        || !reader.read(solver.bonusChances_.data(), solver.bonusChances_.size()) || !reader.read(solver.bases_.data(), solver.bases_.size())
        || !reader.endsWithChecksum())
        return std::nullopt;
    return solver;
}

} // namespace optimal
