// SPDX-License-Identifier: GPL-3.0-or-later
// The compact table of a target's chances in a file: "SILMURI-TARGET", the
// format, the rules' version, how many states it keeps of how many, and how
// many shares; then each state's band, the layers known whole from the
// fullest down; then the bands' shares, and the checksum of all before it.
// It is read in place, mapped into memory: the bands point into it.

#include "checksum.h"
#include "files/regularfile.h"
#include "targetchances.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <memory>
#include <cstring>
#include <vector>

namespace optimal {

namespace {

constexpr std::array<char, 16> Magic = {'S', 'I', 'L', 'M', 'U', 'R', 'I', '-', 'T', 'A', 'R', 'G', 'E', 'T', 0, 0};
constexpr std::uint32_t Format = 1;

struct Header {
    std::array<char, 16> magic;
    std::uint32_t format;
    std::uint32_t states; // kept, of all
    std::uint64_t rules;
    std::uint32_t allStates;
    std::uint32_t from; // the state they are reached from: the categories filled, then the upper points in 8 bits
    std::uint64_t shares;
};

// A band as kept: where its shares start, in shares.
struct KeptBand {
    std::uint32_t offset;
    std::uint16_t sure;
    std::uint16_t almost;
    std::uint16_t length;
    std::uint16_t tiny;
};

static_assert(sizeof(Header) % alignof(ChanceBands::Share) == 0 && sizeof(KeptBand) % alignof(ChanceBands::Share) == 0);

// Writes a block at a time rather than a band at a time, and the checksum
// of all at the end. Every block but the last is a whole number of the
// checksum's words, so the sum is that of the bytes in one run, as the file
// is read.
class BlockWriter {
public:
    explicit BlockWriter(QSaveFile &file) : file_(file), block_(std::make_unique_for_overwrite<char[]>(Block)) {}
    template <typename T>
    void write(const T *data, std::size_t count)
    {
        const auto *from = reinterpret_cast<const char *>(data);
        std::size_t bytes = count * sizeof(T);
        while (bytes > 0) {
            const std::size_t taken = std::min(bytes, Block - used_);
            std::memcpy(block_.get() + used_, from, taken);
            used_ += taken;
            from += taken;
            bytes -= taken;
            if (used_ == Block)
                flush();
        }
    }
    // The last block and the checksum: whether every write was whole.
    bool finish()
    {
        flush();
        const std::uint64_t sum = checksum_.value();
        ok_ = ok_ && file_.write(reinterpret_cast<const char *>(&sum), sizeof sum) == qint64(sizeof sum);
        return ok_;
    }

private:
    static constexpr std::size_t Block = std::size_t{4} << 20;
    static_assert(Block % sizeof(std::uint64_t) == 0);
    void flush()
    {
        checksum_.add(block_.get(), used_);
        ok_ = ok_ && file_.write(block_.get(), qint64(used_)) == qint64(used_);
        used_ = 0;
    }

    QSaveFile &file_;
    std::unique_ptr<char[]> block_;
    std::size_t used_ = 0;
    Checksum checksum_;
    bool ok_ = true;
};

std::uint32_t fromWord(const TargetChances::From &from)
{
    return static_cast<std::uint32_t>(from.filled) << 8 | static_cast<std::uint32_t>(from.upperPoints & 0xff);
}

// The layers whole: no file keeps more than the game's table, which is a
// few hundred megabytes.
constexpr qint64 LargestFile = qint64{1} << 30;

} // namespace

std::uint32_t TargetChances::statesKnownWhole() const
{
    std::uint32_t firstUnknown = 0;
    while (firstUnknown < states_.count() && known_[firstUnknown].load(std::memory_order_acquire))
        ++firstUnknown;
    std::uint32_t whole = 0;
    for (int layer = TargetStates::Layers - 1; layer >= 0 && states_.layerEnd(layer) <= firstUnknown; --layer)
        whole = states_.layerEnd(layer);
    return whole;
}

// A cache: the file is written whole under another name and then takes its
// own, but not synced to the disk. One cut short by a crash is told by its
// checksum and worked out again.
bool TargetChances::writeFile(const QString &path) const
{
    if (bands_.form() != Form::Compact)
        return false;
    const std::uint32_t kept = statesKnownWhole();
    std::uint64_t shares = 0;
    for (std::uint32_t place = 0; place < kept; ++place)
        shares += band_[place].length;
    const auto target = files::replaceablePath(path);
    if (!target || !QDir().mkpath(QFileInfo(*target).absolutePath()))
        return false;
    QSaveFile file(*target);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    BlockWriter writer(file);
    const Header header{Magic, Format, kept, rules_.version(), states_.count(), fromWord(from_), shares};
    writer.write(&header, 1);
    std::uint32_t offset = 0;
    for (std::uint32_t place = 0; place < kept; ++place) {
        const ChanceBand &band = band_[place];
        const KeptBand keptBand{offset, band.sure, band.almost, band.length, band.tiny};
        writer.write(&keptBand, 1);
        offset += band.length;
    }
    for (std::uint32_t place = 0; place < kept; ++place)
        writer.write(static_cast<const ChanceBands::Share *>(band_[place].values), band_[place].length);
    if (!writer.finish()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Every band is checked against its state before any is used.
bool TargetChances::readFile(const QString &path)
{
    if (bands_.form() != Form::Compact || statesKnown_.load() != 0)
        return false;
    files::OpenedFile opened = files::openRegularFile(path);
    if (!opened.file)
        return false;
    const qint64 size = opened.file->size();
    if (size < qint64(sizeof(Header) + sizeof(std::uint64_t)) || size > LargestFile)
        return false;
    const uchar *bytes = opened.file->map(0, size);
    if (!bytes)
        return false;
    Header header{};
    std::memcpy(&header, bytes, sizeof header);
    if (header.magic != Magic || header.format != Format || header.rules != rules_.version() || header.allStates != states_.count()
        || header.from != fromWord(from_) || header.states > states_.count())
        return false;
    const auto kept = static_cast<qint64>(header.states);
    const qint64 sharesStart = qint64(sizeof(Header)) + kept * qint64(sizeof(KeptBand));
    if (header.shares > std::uint64_t(size) || size != sharesStart + qint64(header.shares) * qint64(sizeof(ChanceBands::Share)) + qint64(sizeof(std::uint64_t)))
        return false;
    Checksum checksum;
    checksum.add(bytes, static_cast<std::size_t>(size) - sizeof(std::uint64_t));
    std::uint64_t sum = 0;
    std::memcpy(&sum, bytes + size - qint64(sizeof sum), sizeof sum);
    if (sum != checksum.value())
        return false;
    std::vector<ChanceBand> bands(header.states);
    const auto *shares = reinterpret_cast<const ChanceBands::Share *>(bytes + sharesStart);
    for (std::uint32_t place = 0; place < header.states; ++place) {
        KeptBand keptBand{};
        std::memcpy(&keptBand, bytes + sizeof(Header) + std::size_t{place} * sizeof(KeptBand), sizeof keptBand);
        ChanceBand &band = bands[place];
        band.sure = keptBand.sure;
        band.almost = keptBand.almost;
        band.length = keptBand.length;
        band.tiny = keptBand.tiny;
        const auto [filled, upper] = states_.stateAt(place);
        if (band.end() > mostToCome(filled, upper) + 1 || std::uint64_t{keptBand.offset} + keptBand.length > header.shares)
            return false;
        band.values = band.length ? shares + keptBand.offset : nullptr;
    }
    if (!states_.endsALayer(header.states))
        return false;
    for (std::uint32_t place = 0; place < header.states; ++place) {
        band_[place] = bands[place];
        markKnown(place);
    }
    mapped_ = std::move(opened.file);
    return true;
}

} // namespace optimal
