// SPDX-License-Identifier: GPL-3.0-or-later

#include "panelcolumn.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace {

// Shows one panel at a time under a header of commands. The buttons and Esc change the shared
// panels object, not the column itself; draw() then reads that object and brings the stack, title
// and buttons into line with it. Panels are made through page(), which keeps each one in made_ and
// in the stack for later calls. The stack sits either straight in the column's layout or inside
// the scroll area, and setScrolling() moves it between the two.
QPushButton *createCommand(QWidget *parent, const char *name, const QString &toolTip)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    // A click on a command leaves the keyboard focus where it was; Tab still reaches the button.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

PanelColumn::PanelColumn(play::Panels &panels, std::vector<Page> pages, QWidget *parent)
    : QWidget(parent), panels_(panels), pages_(std::move(pages)), title_(new QLabel(this)),
      back_(createCommand(this, "ButtonTakaisin", QStringLiteral("Takaisin tilastoihin"))),
      detach_(createCommand(this, "ButtonIrrota", QString())),
      close_(createCommand(this, "ButtonSuljePaneeli", QStringLiteral("Sulje paneeli (Esc)"))), stack_(new QStackedWidget(this)), scrolling_(new QScrollArea(this))
{
    setObjectName(QStringLiteral("Paneelit"));
    // Over the best-results list, where the screen has no room beside the
    // game, the column hides what it covers.
    setAutoFillBackground(true);
    title_->setObjectName(QStringLiteral("LabelPaneeli"));
    QFont bold = title_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    title_->setFont(bold);
    title_->setTextInteractionFlags(Qt::NoTextInteraction);
    back_->setText(QStringLiteral("‹ Tilastot"));
    close_->setText(QStringLiteral("Sulje"));

    auto *header = new QHBoxLayout;
    header->addWidget(back_);
    header->addWidget(title_, 1);
    header->addWidget(detach_);
    header->addWidget(close_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(header);
    layout->addWidget(stack_, 1);
    scrolling_->setObjectName(QStringLiteral("PaneelinVieritys"));
    scrolling_->setWidgetResizable(true);
    scrolling_->setFrameShape(QFrame::NoFrame);
    scrolling_->setFocusPolicy(Qt::NoFocus);
    scrolling_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport's resizes come to eventFilter(), which fits the stack to the new width.
    scrolling_->viewport()->installEventFilter(this);
    scrolling_->hide();
    // The layout's order matters: the header is item 0, which sizeHint() reads, and the stack is
    // item 1, where setScrolling() puts it back.
    layout->addWidget(scrolling_, 1);

    connect(back_, &QPushButton::clicked, &panels_, [this] { panels_.show(play::Panel::Statistics); });
    connect(detach_, &QPushButton::clicked, &panels_, [this] { panels_.setDetached(!panels_.detached()); });
    connect(close_, &QPushButton::clicked, &panels_, &play::Panels::close);
}

// Every panel that draw() may meet needs a page here, even while the column is closed, since the
// title is looked up then too.
const PanelColumn::Page &PanelColumn::pageOf(play::Panel panel) const
{
    const auto found = std::ranges::find(pages_, panel, &Page::panel);
    if (found == pages_.end())
        throw std::logic_error("A panel without a page.");
    return *found;
}

QWidget &PanelColumn::page(play::Panel panel)
{
    if (QWidget *made = madePage(panel))
        return *made;
    QWidget *made = pageOf(panel).make();
    // A screen reader names the panel by its title.
    made->setAccessibleName(pageOf(panel).title);
    // The widget is stored before pageMade goes out, so a listener that asks for the same page
    // gets this one instead of having a second made.
    made_[panel] = made;
    stack_->addWidget(made);
    emit pageMade(panel, made);
    return *made;
}

QWidget *PanelColumn::madePage(play::Panel panel) const
{
    const auto found = made_.find(panel);
    return found == made_.end() ? nullptr : found->second;
}

void PanelColumn::draw()
{
    const play::Panel shown = panels_.shown();
    // A closed column makes no panel; one is built when it is first drawn open.
    if (panels_.isOpen())
        stack_->setCurrentWidget(&page(shown));
    const QWidget *made = madePage(shown);
    // A panel that has set a window title of its own is shown under that; otherwise the page's
    // fixed title is used.
    title_->setText(made && !made->windowTitle().isEmpty() ? made->windowTitle() : pageOf(shown).title);
    back_->setVisible(shown == play::Panel::PastGame);
    detach_->setText(panels_.detached() ? QStringLiteral("Kiinnitä peliin") : QStringLiteral("Irrota omaksi ikkunaksi"));
}

void PanelColumn::focusPanel()
{
    QWidget *shown = stack_->currentWidget();
    if (!shown || !panels_.isOpen())
        return;
    // The focus chain is a ring through the whole window, so the walk skips widgets outside the
    // panel and ends when it comes round to the start. If nothing in the panel takes Tab, the
    // focus stays where it was.
    for (QWidget *next = shown->nextInFocusChain(); next && next != shown; next = next->nextInFocusChain()) {
        if (shown->isAncestorOf(next) && next->isVisibleTo(shown) && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

// In the room over the list a panel keeps the height it lays out whole in
// and scrolls up and down; it takes the column's width.
void PanelColumn::setScrolling(bool scrolls)
{
    // Where the stack sits is itself the record of the state, so no separate flag can fall out of
    // step with it.
    if (scrolls == (scrolling_->widget() == stack_))
        return;
    auto *column = static_cast<QBoxLayout *>(layout());
    if (scrolls) {
        column->removeWidget(stack_);
        scrolling_->setWidget(stack_);
        scrolling_->show();
    } else {
        scrolling_->takeWidget();
        scrolling_->hide();
        // Lifts the limit that eventFilter() set; with it the stack would stay as narrow as the
        // viewport last was.
        stack_->setMaximumWidth(QWIDGETSIZE_MAX);
        column->insertWidget(1, stack_, 1);
    }
}

bool PanelColumn::eventFilter(QObject *watched, QEvent *event)
{
    // A resizable scroll area still lets its widget be as wide as the widget's minimum. With no
    // horizontal scroll bar the excess would be cut off, so the maximum width holds the stack to
    // the viewport.
    if (watched == scrolling_->viewport() && event->type() == QEvent::Resize && scrolling_->widget() == stack_)
        stack_->setMaximumWidth(scrolling_->viewport()->width());
    return QWidget::eventFilter(watched, event);
}

// With a header 300 wide, a panel 360 wide and margins of 4, the width is 360 + 4 + 4 = 368.
// Before the first panel is made there is nothing to measure, and the base class answers.
QSize PanelColumn::sizeHint() const
{
    const QWidget *shown = stack_->currentWidget();
    if (!shown)
        return QWidget::sizeHint();
    const QMargins margins = layout()->contentsMargins();
    const QSize header = layout()->itemAt(0)->sizeHint();
    return {std::max(header.width(), shown->sizeHint().width()) + margins.left() + margins.right(),
            header.height() + layout()->spacing() + shown->sizeHint().height() + margins.top() + margins.bottom()};
}

QString PanelColumn::title() const
{
    return title_->text();
}

void PanelColumn::keyPressEvent(QKeyEvent *event)
{
    // Keys arrive here when the focused child has not taken them, so a control with its own use
    // for Esc keeps it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        panels_.close();
    else
        QWidget::keyPressEvent(event);
}
