// SPDX-License-Identifier: GPL-3.0-or-later
// The optimal player's totals in a file: "SILMURI-TOTALS", the format, the
// rules' version, the games played, the shares by total, the bonus and
// Yatzy rates and the categories' means (doubles), and the checksum.

#include "optimaltotals.h"

#include "backgroundpriority.h"
#include "checkedfile.h"
#include "files/regularfile.h"
#include "game/scoresheet.h"
#include "game/sheetrows.h"
#include "solvertable.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numeric>
#include <thread>

namespace optimal {

namespace {

constexpr std::array<char, 14> Magic = {'S', 'I', 'L', 'M', 'U', 'R', 'I', '-', 'T', 'O', 'T', 'A', 'L', 'S'};
constexpr std::uint32_t Format = 1;

struct Header {
    std::array<char, 14> magic;
    std::uint32_t format;
    std::uint64_t rules;
    std::int64_t games;
};

std::size_t totalCount()
{
    return static_cast<std::size_t>(game::ScoreSheet::highestTotal()) + 1;
}

// Totals that games can give: shares and rates of games from nothing to all,
// the shares adding up to all, each category's mean within what that
// category scores.
bool arePossible(const TotalDistribution &totals)
{
    const auto isShare = [](double share) { return std::isfinite(share) && share >= 0.0 && share <= 1.0; };
    if (!std::all_of(totals.shares.begin(), totals.shares.end(), isShare) || !isShare(totals.bonusRate) || !isShare(totals.yatzyRate))
        return false;
    if (std::abs(std::accumulate(totals.shares.begin(), totals.shares.end(), 0.0) - 1.0) > 1e-6)
        return false;
    for (int category = 0; category < game::CategoryCount; ++category) {
        const double mean = totals.categoryMeans.at(static_cast<std::size_t>(category));
        if (!std::isfinite(mean) || mean < 0.0 || mean > game::ScoreSheet::highestIn(game::rowOf(category)))
            return false;
    }
    return true;
}

} // namespace

QString OptimalTotals::fileBeside(const QString &tableFile)
{
    return QFileInfo(tableFile).dir().filePath(QStringLiteral("optimal-totals"));
}

bool OptimalTotals::writeFile(const QString &path, const Solver &solver, const TotalDistribution &totals)
{
    QByteArray bytes;
    CheckedWriter writer([&bytes](const void *from, std::size_t count) { bytes.append(static_cast<const char *>(from), static_cast<qsizetype>(count)); });
    const Header header{Magic, Format, solver.rulesVersion(), totals.games};
    writer.write(&header, 1);
    writer.write(totals.shares.data(), totals.shares.size());
    const std::array<double, 2> rates = {totals.bonusRate, totals.yatzyRate};
    writer.write(rates.data(), rates.size());
    writer.write(totals.categoryMeans.data(), totals.categoryMeans.size());
    writer.finish();
    const auto target = files::replaceablePath(path);
    return target && QDir().mkpath(QFileInfo(*target).absolutePath()) && files::replaceRegularFile(*target, bytes);
}

std::optional<TotalDistribution> OptimalTotals::readFile(const QString &path, const Solver &solver)
{
    const files::OpenedFile kept = files::openRegularFile(path);
    if (!kept.file)
        return std::nullopt;
    CheckedReader reader(std::bind_front(&files::OpenedFile::readExactly, &kept));
    Header header{};
    if (!reader.read(&header, 1) || header.magic != Magic || header.format != Format || header.rules != solver.rulesVersion() || header.games <= 0)
        return std::nullopt;
    TotalDistribution totals;
    totals.games = header.games;
    totals.shares.resize(totalCount());
    totals.categoryMeans.resize(game::CategoryCount);
    std::array<double, 2> rates{};
    if (!reader.read(totals.shares.data(), totals.shares.size()) || !reader.read(rates.data(), rates.size())
        || !reader.read(totals.categoryMeans.data(), totals.categoryMeans.size()) || !reader.endsWithChecksum())
        return std::nullopt;
    totals.bonusRate = rates[0];
    totals.yatzyRate = rates[1];
    if (!arePossible(totals))
        return std::nullopt;
    return totals;
}

OptimalTotals::OptimalTotals(SolverTable &table, QString file, long games, QObject *parent)
    : QObject(parent), table_(table), file_(std::move(file)), games_(games)
{
    connect(&table_, &SolverTable::ready, this, &OptimalTotals::start);
    if (table_.solver())
        start();
}

OptimalTotals::~OptimalTotals()
{
    if (!worker_)
        return;
    stop_.request_stop();
    worker_->wait();
}

void OptimalTotals::start()
{
    if (worker_ || !table_.solver())
        return;
    const Solver *solver = table_.solver();
    worker_ = QThread::create([this, solver] { work(*solver); });
    worker_->setParent(this);
    worker_->start();
}

// In the worker thread: the file when it holds totals made under today's
// rules, and otherwise the games played anew and the file written.
void OptimalTotals::work(const Solver &solver)
{
    std::optional<TotalDistribution> totals = readFile(file_, solver);
    if (!totals) {
        try {
            // Nothing waits for the totals: each thread yields once its first
            // game has taken the memory the games need.
            totals = simulateBest(solver, games_, Seed, std::max(1u, std::thread::hardware_concurrency()), stop_.get_token(), yieldToOtherWork);
        } catch (const Solver::Stopped &) {
            return;
        }
        writeFile(file_, solver, *totals);
    }
    QMetaObject::invokeMethod(
        this,
        [this, totals = std::move(totals)]() mutable {
            totals_ = std::move(totals);
            emit ready();
        },
        Qt::QueuedConnection);
}

} // namespace optimal
