// SPDX-License-Identifier: GPL-3.0-or-later

#include "throwpanel.h"

#include "placement.h"
#include "platform/gauge.h"
#include "ui/shared/colours.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

// Builds a row of throw lights, a difference and a gauge, and updates each through a method of its
// own. The caller passes in the figures; the panel keeps no game state beyond what its widgets
// show. Colours are set through each label's palette, and the same news is given in words or
// figures as an accessible description.
QLabel *createLight(QWidget *parent, const QString &name, const QString &text, int shape)
{
    auto *light = new QLabel(text, parent);
    light->setObjectName(name);
    light->setFrameStyle(shape);
    light->setAlignment(Qt::AlignCenter);
    light->setFixedWidth(placement::LightWidth);
    return light;
}

} // namespace

ThrowPanel::ThrowPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelHeittoKerta"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Set before the children are made; the gauge's bold font below is built from it.
    setFont(placement::fontOfSize(font(), 10));
    auto *row = new QBoxLayout(QBoxLayout::LeftToRight, this);
    row->setContentsMargins(placement::ThrowPanelBorder, placement::ThrowPanelBorder, placement::ThrowPanelBorder, placement::ThrowPanelBorder);
    row->setSpacing(0);

    for (int light = 1; light <= game::Game::MaxThrows; ++light) {
        QLabel *panel = createLight(this, QStringLiteral("Panel%1").arg(light), QString::number(light), QFrame::Panel | QFrame::Raised);
        panel->setAccessibleName(QStringLiteral("Heitto %1").arg(light));
        // A label does not fill its background by itself; without this the Window colour that
        // showThrowsMade() sets would not show.
        panel->setAutoFillBackground(true);
        lights_.at(static_cast<std::size_t>(light - 1)) = panel;
        row->addWidget(panel);
    }
    difference_ = createLight(this, QStringLiteral("Panel4"), {}, QFrame::Panel | QFrame::Sunken);
    difference_->setAccessibleName(QStringLiteral("Ero parhaaseen tulokseen"));
    row->addWidget(difference_);

    gauge_ = new Gauge(this);
    gauge_->setObjectName(QStringLiteral("GaugePisteetMaksimista"));
    gauge_->setAccessibleName(QStringLiteral("Pisteet enimmäismäärästä"));
    gauge_->setRange(0, game::ScoreSheet::highestTotal());
    gauge_->setForeColor(colours::Blue);
    gauge_->setFont(placement::fontOfSize(font(), 10, true));
    // The gauge alone has a stretch factor, so it takes the width that the fixed-width labels
    // leave.
    row->addWidget(gauge_, 1);
}

void ThrowPanel::showThrowsMade(int throwsMade)
{
    for (int light = 1; light <= game::Game::MaxThrows; ++light) {
        QLabel *panel = lights_.at(static_cast<std::size_t>(light - 1));
        // With two throws made, lights 1 and 2 are red and any later ones lime. Every light is set
        // on each call, so a return to 0 turns them all lime again.
        const bool used = light <= throwsMade;
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, used ? colours::Red : colours::Lime);
        panel->setPalette(palette);
        panel->setAccessibleDescription(used ? QStringLiteral("käytetty") : QStringLiteral("jäljellä"));
    }
}

void ThrowPanel::showDifference(std::int32_t difference)
{
    difference_->setText(QString::number(difference));
    difference_->setAccessibleDescription(difference_->text());
    QPalette palette = difference_->palette();
    // A difference of exactly 0 counts as green.
    palette.setColor(QPalette::WindowText, difference < 0 ? colours::Red : colours::Green);
    difference_->setPalette(palette);
    difference_->repaint();
}

void ThrowPanel::leaveOutDifference()
{
    // A hidden widget takes no room in the layout, so the gauge widens into its place.
    difference_->hide();
}

void ThrowPanel::showTotal(int total)
{
    // The total is measured against the range set in the constructor, from 0 to the sheet's
    // highest total.
    gauge_->setProgress(total);
}
