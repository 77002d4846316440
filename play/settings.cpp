// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings.h"

#include "files/userfolders.h"
#include "game/scoresheet.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace play {

namespace {

// Keeps the player's choices as words and numbers in an INI file through QSettings. Reading goes
// through truth(), number() or a table of words, so a missing or odd value falls back to a default
// instead of failing. The setters change only what QSettings holds; save() brings it to the file
// and tells whether that worked. The constructor must first settle which file, if any, the object
// may write to, as the other methods use settings_ without checking it.
const QString LiveAdvice = QStringLiteral("neuvot/pelin_aikana");
const QString StatisticsKind = QStringLiteral("tilastot/pelit");
const QString TargetOn = QStringLiteral("tavoite/kaytossa");
const QString AimKind = QStringLiteral("tavoite/laji");
const QString AimPlace = QStringLiteral("tavoite/sija");
const QString AimTotal = QStringLiteral("tavoite/loppusumma");

// The table serves both ways: aim() looks up the word and setAim() the kind. A word changed here
// makes files already written fall back to the default kind.
struct AimKindName {
    Aim::Kind kind;
    const char *name;
};
constexpr AimKindName AimKindNames[] = {
    {Aim::Kind::BeatBest, "paras_tulos"},
    {Aim::Kind::Place, "sija"},
    {Aim::Kind::Total, "loppusumma"},
};

// The kinds by the words the file keeps them as.
struct KindName {
    history::GameKind kind;
    const char *name;
};
constexpr KindName KindNames[] = {
    {history::GameKind::Unassisted, "ilman_neuvoja"},
    {history::GameKind::Assisted, "neuvojen_kanssa"},
    {history::GameKind::All, "kaikki"},
};

const QString ColumnOpen = QStringLiteral("paneelit/auki");
const QString ColumnPanel = QStringLiteral("paneelit/paneeli");
const QString ColumnDetached = QStringLiteral("paneelit/omana_ikkunana");
const QString ColumnWidth = QStringLiteral("paneelit/leveys");
const QString ColumnHeight = QStringLiteral("paneelit/korkeus");
const QString OwnLeft = QStringLiteral("paneelit/ikkuna_x");
const QString OwnTop = QStringLiteral("paneelit/ikkuna_y");
const QString OwnWidth = QStringLiteral("paneelit/ikkuna_leveys");
const QString OwnHeight = QStringLiteral("paneelit/ikkuna_korkeus");

// The panels that reopen by the words the file keeps them as.
struct PanelName {
    Panel panel;
    const char *name;
};
// A panel without a row here has no word of its own, so setColumn() first turns the panel shown
// into its key panel.
constexpr PanelName PanelNames[] = {
    {Panel::Advisor, "neuvonantaja"},
    {Panel::Statistics, "tilastot"},
    {Panel::Practice, "harjoitus"},
};

// A column's side is kept within what any screen could show.
constexpr int LargestSide = 16384;

// A value as a truth only when the file holds one.
bool truth(const QVariant &value, bool otherwise)
{
    // The text is compared, as QVariant's own toBool() would take nearly any non-empty text for
    // true. A bool set in this run turns into the same two words, so it reads alike before and
    // after a save.
    const QString text = value.toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return otherwise;
}

// A whole number within its range only when the file holds one.
int number(const QVariant &value, int least, int most, int otherwise)
{
    // toInt() clears the flag for text that is empty, not a number or too large for an int. The
    // fallback is returned without a range check, so a caller may pass one outside the range to
    // mark a missing value.
    bool isNumber = false;
    const int read = value.toString().toInt(&isNumber);
    return isNumber && read >= least && read <= most ? read : otherwise;
}

QString asideName(const QString &file)
{
    return file + QStringLiteral(".rikki-") + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

} // namespace

QString Settings::defaultFile()
{
    return files::userConfigFolder() + QStringLiteral("/silmuri/asetukset.conf");
}

// A file that QSettings cannot read would be written over at the first
// save: it goes aside first, so that nothing in it is lost.
Settings::Settings(QString file) : file_(std::move(file))
{
    settings_ = std::make_unique<QSettings>(file_, QSettings::IniFormat);
    // A file that does not exist yet is fine, as on a first run. The second test catches a path
    // taken by something other than a file, such as a folder.
    if (settings_->status() == QSettings::NoError && (!QFileInfo::exists(file_) || QFileInfo(file_).isFile()))
        return;
    const QString aside = asideName(file_);
    // The QSettings object is let go before the rename, so that none is open on the file while its
    // name changes.
    settings_.reset();
    const bool moved = QFile::rename(file_, aside);
    problem_ = moved ? QStringLiteral("Asetusten tiedostoa %1 ei voitu lukea, joten se siirrettiin nimelle %2. Asetukset ovat oletusarvoissaan.")
                           .arg(QDir::toNativeSeparators(file_), QDir::toNativeSeparators(aside))
                     : QStringLiteral("Asetusten tiedostoa %1 ei voitu lukea. Asetukset ovat oletusarvoissaan, eikä niitä tallenneta.")
                           .arg(QDir::toNativeSeparators(file_));
    // After the move the old name is free, and the new object starts empty under it. When the move
    // failed, the object is made without a file name, so that the unreadable file is left as it
    // is; save() checks for this.
    settings_ = std::make_unique<QSettings>(moved ? file_ : QString(), QSettings::IniFormat);
}

// Destroying the QSettings object also writes out changes that were not yet synced.
Settings::~Settings() = default;

bool Settings::liveAdvice() const
{
    return truth(settings_->value(LiveAdvice), false);
}

void Settings::setLiveAdvice(bool on)
{
    settings_->setValue(LiveAdvice, on);
}

bool Settings::targetOn() const
{
    return truth(settings_->value(TargetOn), false);
}

void Settings::setTargetOn(bool on)
{
    settings_->setValue(TargetOn, on);
}

Aim Settings::aim() const
{
    Aim aim;
    const QString kind = settings_->value(AimKind).toString();
    for (const AimKindName &known : AimKindNames) {
        // A word not in the table leaves the kind that a new Aim starts with.
        if (kind == QLatin1String(known.name))
            aim.kind = known.kind;
    }
    // Place and total are checked apart from the kind and from each other: a place of 0 reads as
    // the default place, while a good total beside it is kept.
    aim.place = number(settings_->value(AimPlace), 1, results::BestResults::Places, aim.place);
    aim.total = number(settings_->value(AimTotal), 1, game::ScoreSheet::highestTotal(), aim.total);
    return aim;
}

void Settings::setAim(const Aim &aim)
{
    for (const AimKindName &known : AimKindNames) {
        if (known.kind == aim.kind)
            settings_->setValue(AimKind, QLatin1String(known.name));
    }
    // Both numbers are written whatever the kind, so the place survives while the aim is a total,
    // and the other way round.
    settings_->setValue(AimPlace, aim.place);
    settings_->setValue(AimTotal, aim.total);
}

history::GameKind Settings::statisticsKind() const
{
    const QString name = settings_->value(StatisticsKind).toString();
    for (const KindName &known : KindNames) {
        if (name == QLatin1String(known.name))
            return known.kind;
    }
    // Reached when the word is missing or unknown.
    return history::GameKind::Unassisted;
}

void Settings::setStatisticsKind(history::GameKind kind)
{
    for (const KindName &known : KindNames) {
        if (known.kind == kind)
            settings_->setValue(StatisticsKind, QLatin1String(known.name));
    }
}

Settings::Column Settings::column() const
{
    Column column;
    column.state.open = truth(settings_->value(ColumnOpen), false);
    column.state.detached = truth(settings_->value(ColumnDetached), false);
    const QString panel = settings_->value(ColumnPanel).toString();
    for (const PanelName &known : PanelNames) {
        if (panel == QLatin1String(known.name))
            column.state.shown = known.panel;
    }
    // 0 lies outside the range and so marks a side that is missing or bad. The size is taken only
    // as a pair: a width of 400 without a height leaves it empty.
    const int width = number(settings_->value(ColumnWidth), 1, LargestSide, 0);
    const int height = number(settings_->value(ColumnHeight), 1, LargestSide, 0);
    if (width > 0 && height > 0)
        column.size = {width, height};
    // A corner may be at 0 or negative, for instance on a screen left of the main one, so neither
    // can mark a missing value. One past the largest, 16385, does: a left of -1200 is kept, while
    // an unreadable one becomes 16385 and the whole window place is dropped.
    const int left = number(settings_->value(OwnLeft), -LargestSide, LargestSide, LargestSide + 1);
    const int top = number(settings_->value(OwnTop), -LargestSide, LargestSide, LargestSide + 1);
    const int ownWidth = number(settings_->value(OwnWidth), 1, LargestSide, 0);
    const int ownHeight = number(settings_->value(OwnHeight), 1, LargestSide, 0);
    if (left <= LargestSide && top <= LargestSide && ownWidth > 0 && ownHeight > 0)
        column.ownWindow = {left, top, ownWidth, ownHeight};
    return column;
}

void Settings::setColumn(const Column &column)
{
    settings_->setValue(ColumnOpen, column.state.open);
    settings_->setValue(ColumnDetached, column.state.detached);
    for (const PanelName &known : PanelNames) {
        if (known.panel == keyPanelOf(column.state.shown))
            settings_->setValue(ColumnPanel, QLatin1String(known.name));
    }
    // An empty size or window place is not written, so the values kept from before stay in the
    // file.
    if (column.size.isValid()) {
        settings_->setValue(ColumnWidth, column.size.width());
        settings_->setValue(ColumnHeight, column.size.height());
    }
    if (column.ownWindow.isValid()) {
        settings_->setValue(OwnLeft, column.ownWindow.x());
        settings_->setValue(OwnTop, column.ownWindow.y());
        settings_->setValue(OwnWidth, column.ownWindow.width());
        settings_->setValue(OwnHeight, column.ownWindow.height());
    }
}

bool Settings::save()
{
    // No file name means that the constructor could not move the unreadable file aside, and
    // nothing may be written.
    if (settings_->fileName().isEmpty())
        return false;
    // The result of making the folder is not looked at, since a failure to write shows in the
    // status after sync().
    QDir().mkpath(QFileInfo(file_).absolutePath());
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

} // namespace play
