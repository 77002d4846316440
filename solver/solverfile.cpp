// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's table in a file: "SILMURI-TABLE", the format, the rules'
// version, the table (the values, variances and bonus chances in floats,
// then the bases in double) and a checksum of all that came before it, in
// this machine's byte order.

#include "checksum.h"
#include "solver.h"

#include <array>
#include <cstring>
#include <ostream>

namespace optimal {

namespace {

constexpr std::array<char, 13> Magic = {'S', 'I', 'L', 'M', 'U', 'R', 'I', '-', 'T', 'A', 'B', 'L', 'E'};
constexpr std::uint32_t Format = 2;

struct Header {
    std::array<char, 13> magic;
    std::uint32_t format;
    std::uint64_t rules;
    std::uint64_t values;
    std::uint64_t bases;
};

// Takes the next bytes of the file, as many as the data holds.
template <typename T>
bool readAll(const Solver::ReadBytes &file, T *data, std::size_t count, Checksum &checksum)
{
    const std::size_t bytes = count * sizeof(T);
    if (!file(data, bytes))
        return false;
    checksum.add(data, bytes);
    return true;
}

template <typename T>
void writeAll(std::ostream &file, const T *data, std::size_t count, Checksum &checksum)
{
    file.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(count * sizeof(T)));
    checksum.add(data, count * sizeof(T));
}

} // namespace

void Solver::write(std::ostream &file) const
{
    Checksum checksum;
    Header header{};
    header.magic = Magic;
    header.format = Format;
    header.rules = rulesVersion();
    header.values = values_.size();
    header.bases = bases_.size();
    writeAll(file, &header, 1, checksum);
    writeAll(file, values_.data(), values_.size(), checksum);
    writeAll(file, variances_.data(), variances_.size(), checksum);
    writeAll(file, bonusChances_.data(), bonusChances_.size(), checksum);
    writeAll(file, bases_.data(), bases_.size(), checksum);
    const std::uint64_t sum = checksum.value();
    file.write(reinterpret_cast<const char *>(&sum), sizeof sum);
}

std::optional<Solver> Solver::read(const ReadBytes &file)
{
    Solver solver;
    Checksum checksum;
    Header header{};
    if (!readAll(file, &header, 1, checksum) || header.magic != Magic || header.format != Format || header.rules != solver.rulesVersion()
        || header.values != solver.values_.size() || header.bases != solver.bases_.size())
        return std::nullopt;
    if (!readAll(file, solver.values_.data(), solver.values_.size(), checksum) || !readAll(file, solver.variances_.data(), solver.variances_.size(), checksum)
        || !readAll(file, solver.bonusChances_.data(), solver.bonusChances_.size(), checksum) || !readAll(file, solver.bases_.data(), solver.bases_.size(), checksum))
        return std::nullopt;
    const std::uint64_t expected = checksum.value();
    std::uint64_t sum = 0;
    char beyond = 0;
    if (!readAll(file, &sum, 1, checksum) || sum != expected || file(&beyond, 1))
        return std::nullopt;
    return solver;
}

} // namespace optimal
