// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "aim.h"
#include "panels.h"
#include "history/gamekind.h"

#include <QByteArray>
#include <QSettings>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

namespace play {

// The player's choices that last from one run to the next, in a file of
// their own in the configuration folder (silmuri/asetukset.conf, in
// QSettings' INI form), never in the best-results file: whether live advice
// is on, the target and whether its chance is told, which games the
// statistics count, and the column of panels beside the game. A value that is missing or not of its kind reads as
// the default. A file that cannot be read as settings is moved aside
// (asetukset.conf.rikki-<time>) and told once; play starts with the
// defaults.
class Settings {
public:
    static QString defaultFile();

    explicit Settings(QString file = defaultFile());
    ~Settings();
    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

    // What the player should hear of the file, once; empty when it was read.
    const QString &problem() const { return problem_; }

    bool liveAdvice() const;
    void setLiveAdvice(bool on);

    // Whether the advisor tells the chance of the target, and the target.
    bool targetOn() const;
    void setTargetOn(bool on);
    Aim aim() const;
    void setAim(const Aim &aim);

    history::GameKind statisticsKind() const;
    void setStatisticsKind(history::GameKind kind);

    // The column of panels as the last run left it: open or not, the panel
    // shown, whether in a window of its own; the column's size (empty when
    // none is kept) and its own window's place: its frame's top left corner
    // and its size within the frame (empty when none is kept).
    struct Column {
        Panels::State state;
        QSize size;
        QRect ownWindow;
    };
    Column column() const;
    void setColumn(const Column &column);

    // Writes what changed; false when the file cannot be written.
    bool save();

private:
    QString file_;
    std::unique_ptr<QSettings> settings_;
    QString problem_;
};

} // namespace play
