// SPDX-License-Identifier: GPL-3.0-or-later

#include "solvertable.h"

#include "files/regularfile.h"
#include "files/userfolders.h"
#include "optimaltotals.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <functional>
#include <sstream>
#include <thread>

namespace optimal {

QString SolverTable::defaultFile()
{
    return files::userCacheFolder() + QStringLiteral("/silmuri/solver-table");
}

SolverTable::SolverTable(QString file, QObject *parent)
    : QObject(parent), file_(std::move(file)), optimalTotals_(new OptimalTotals(*this, OptimalTotals::fileBeside(file_), OptimalTotals::DefaultGames, this))
{
}

SolverTable::~SolverTable()
{
    delete optimalTotals_; // its games use the table
    if (!worker_)
        return;
    stop_.request_stop();
    worker_->wait();
}

std::optional<Solver> SolverTable::readFile(const QString &path)
{
    const files::OpenedFile kept = files::openRegularFile(path);
    if (!kept.file)
        return std::nullopt;
    return Solver::read(std::bind_front(&files::OpenedFile::readExactly, &kept));
}

void SolverTable::request()
{
    if (worker_)
        return;
    worker_ = QThread::create([this] { work(); });
    worker_->setParent(this);
    // The player waits for it: at the priority of the window's own work.
    worker_->start();
}

// In the worker thread: the file when it holds a table made under today's
// rules, and otherwise the table worked out anew and written over it. A file
// that cannot be written only means working the table out again next time.
void SolverTable::work()
{
    if (std::optional<Solver> read = readFile(file_)) {
        QMetaObject::invokeMethod(this, [this, solver = std::move(read)]() mutable { finish(std::move(solver), true); }, Qt::QueuedConnection);
        return;
    }
    const auto tell = [this](double done) {
        const int percent = static_cast<int>(done * 100);
        QMetaObject::invokeMethod(this, [this, percent] { emit progress(percent); }, Qt::QueuedConnection);
    };
    std::optional<Solver> solver;
    try {
        solver.emplace(std::max(1u, std::thread::hardware_concurrency()), tell, stop_.get_token());
    } catch (const Solver::Stopped &) {
        return;
    }

    std::ostringstream bytes;
    solver->write(bytes);
    const std::string written = bytes.str();
    if (const auto target = files::replaceablePath(file_); target && QDir().mkpath(QFileInfo(*target).absolutePath()))
        files::replaceRegularFile(*target, QByteArray(written.data(), static_cast<qsizetype>(written.size())));
    QMetaObject::invokeMethod(this, [this, solver = std::move(solver)]() mutable { finish(std::move(solver), false); }, Qt::QueuedConnection);
}

void SolverTable::finish(std::optional<Solver> solver, bool fromFile)
{
    solver_ = std::move(solver);
    fromFile_ = fromFile;
    emit ready();
}

} // namespace optimal
