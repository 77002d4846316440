// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls.h"

#include "resultslist.h"
#include "ui/shared/colours.h"
#include "ui/panels/dicepanel.h"
#include "ui/panels/placement.h"
#include "ui/panels/sheetview.h"
#include "ui/panels/throwpanel.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Builds the main window's widget tree and gathers pointers to its controls in one struct.
// Controls::createIn splits the form into a left part with the score sheet, which stretches, and a
// right part of fixed width, where panels of fixed height are stacked above the results list.
// Every widget gets a Qt parent that owns it, so the struct can be copied freely but its pointers
// last only as long as the form. The order matters: a panel needs its layout before children are
// added to it, and the tab order is set once all the controls exist.
QFrame *createPanel(QWidget *parent, const char *name, int shape = QFrame::NoFrame)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(shape);
    return panel;
}

// Returns the panel with its own type, so a DicePanel or ThrowPanel can go straight into its
// member of Controls without a cast.
template <typename Panel>
Panel *addTopPanel(QBoxLayout *column, Panel *panel, int height)
{
    panel->setFixedHeight(height);
    column->addWidget(panel);
    return panel;
}

QBoxLayout *fillWith(QWidget *parent, QBoxLayout::Direction direction)
{
    // Constructing the layout with a parent installs it there, so the parent must not have a
    // layout yet. Zero margins and spacing let the fixed sizes add up without gaps.
    auto *layout = new QBoxLayout(direction, parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QLabel *createCredit(QWidget *panelSulje)
{
    auto *credit = new QLabel(QStringLiteral("Silmuri – noppapeli"), panelSulje);
    credit->setObjectName(QStringLiteral("Label1"));
    // The font is settled before adjustSize below, which measures the text in it; measured
    // earlier, the label would keep the size of the upright font.
    QFont italic = placement::fontOfSize(credit->font(), 8, true);
    italic.setItalic(true);
    credit->setFont(italic);
    QPalette blue = credit->palette();
    blue.setColor(QPalette::WindowText, colours::Blue);
    credit->setPalette(blue);
    credit->move(placement::Credit);
    credit->adjustSize();
    return credit;
}

QToolButton *createSpeedButton(QWidget *parent, const char *name, int left, const QString &hint, const QString &glyph)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    // Placed by hand: the top panel has no layout that would move its children.
    button->setGeometry(left, placement::SpeedButtonTop, placement::SpeedButtonSize, placement::SpeedButtonSize);
    button->setToolTip(hint);
    // The button shows only an icon, so the hint also serves as its name for screen readers.
    button->setAccessibleName(hint);
    button->setIcon(QIcon(QStringLiteral(":/art/%1.svg").arg(glyph)));
    button->setIconSize(QSize(placement::SpeedButtonGlyph, placement::SpeedButtonGlyph));
    // Raised at rest, as the platform's speed buttons are.
    button->setAutoRaise(false);
    // A click leaves the keyboard focus where it was, for instance on the score sheet, and Tab
    // skips the button.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton *createButton(QWidget *parent, const char *name, const QString &text, const QString &accessibleName, const QRect &place)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    // Given separately, so that the name is free of the shortcut's ampersand.
    button->setAccessibleName(accessibleName);
    button->setGeometry(place);
    // Enter presses the focused button, as Space does.
    button->setAutoDefault(true);
    return button;
}

void createTopPanel(Controls &controls)
{
    // Already set by createRightSide, which must store the panel before calling this.
    QFrame *panel = controls.PanelSulje;
    controls.Label1 = createCredit(panel);
    controls.ButtonPrint2 = createSpeedButton(panel, "ButtonPrint2", placement::PrintTopResultLeft, QStringLiteral("Tulosta huipputulos"), QStringLiteral("printer"));
    // Hidden explicitly, so showing the window does not bring it up; it needs a show of its own.
    controls.ButtonPrint2->hide();
    controls.ButtonPrint = createSpeedButton(panel, "ButtonPrint", placement::PrintListLeft, QStringLiteral("Tulosta parhaat tulokset"), QStringLiteral("printer"));
    controls.ButtonSulje = createSpeedButton(panel, "ButtonSulje", placement::CloseLeft, QStringLiteral("Sulje Silmuri"), QStringLiteral("door"));
    controls.ButtonOhje = createSpeedButton(panel, "ButtonOhje", placement::HelpLeft, QStringLiteral("Avaa ohjetiedosto"), QStringLiteral("help"));
}

void createButtons(Controls &controls, QFrame *panelNapit)
{
    controls.ButtonHeita = createButton(panelNapit, "ButtonHeita", QStringLiteral("&Heitä!"), QStringLiteral("Heitä"), placement::ThrowButton);
    controls.ButtonUusi = createButton(panelNapit, "ButtonUusi", QStringLiteral("&Aloita alusta"), QStringLiteral("Aloita alusta"), placement::NewGameButton);
}

void createRightSide(Controls &controls, QWidget *panelPeli)
{
    QFrame *panelOikea = createPanel(panelPeli, "PanelOikea");
    panelOikea->setFixedWidth(placement::RightSideWidth);
    // The cast relies on createIn having given panelPeli a box layout through fillWith. Without
    // that the layout would be null here.
    static_cast<QBoxLayout *>(panelPeli->layout())->addWidget(panelOikea);

    QBoxLayout *column = fillWith(panelOikea, QBoxLayout::TopToBottom);
    controls.PanelSulje = addTopPanel(column, createPanel(panelOikea, "PanelSulje", QFrame::Panel | QFrame::Raised), placement::TopPanelHeight);
    createTopPanel(controls);
    createButtons(controls, addTopPanel(column, createPanel(panelOikea, "PanelNapit"), placement::ButtonPanelHeight));
    controls.PanelNopat = addTopPanel(column, new DicePanel(panelOikea), placement::DicePanelHeight);
    controls.PanelHeittoKerta = addTopPanel(column, new ThrowPanel(panelOikea), placement::ThrowPanelHeight);
    // The list gets no fixed height, unlike the panels above it, so it takes whatever height is
    // left in the column.
    controls.StringGridParhaat = new ResultsList(panelOikea);
    column->addWidget(controls.StringGridParhaat);
}

} // namespace

Controls Controls::createIn(QWidget *form, const game::ScoreSheet &sheet)
{
    Controls controls;
    // Set before any child is made, so that the children inherit it and createCredit derives its
    // italic font from it.
    form->setFont(placement::fontOfSize(form->font(), 8));
    form->resize(placement::Window);
    form->setMinimumSize(placement::Window);

    QFrame *panelPeli = createPanel(form, "PanelPeli");
    fillWith(form, QBoxLayout::LeftToRight)->addWidget(panelPeli);
    auto *panelVasen = createPanel(panelPeli, "PanelVasen");
    // The stretch of 1 gives the left side all the width beyond the fixed right side, also when
    // the window grows.
    fillWith(panelPeli, QBoxLayout::LeftToRight)->addWidget(panelVasen, 1);
    createRightSide(controls, panelPeli);
    controls.StringGridPisteet = new SheetView(sheet, panelVasen);
    fillWith(panelVasen, QBoxLayout::LeftToRight)->addWidget(controls.StringGridPisteet);

    // Each call places its second widget right after its first, so the pairs are linked in order:
    // throw button, new game button, results list, score sheet. They must already share a window,
    // which their common form ensures.
    QWidget::setTabOrder(controls.ButtonHeita, controls.ButtonUusi);
    QWidget::setTabOrder(controls.ButtonUusi, controls.StringGridParhaat);
    QWidget::setTabOrder(controls.StringGridParhaat, controls.StringGridPisteet);
    return controls;
}

// The results list keeps its width when the window is maximised, so only the
// score sheet widens; the sheet fits its own columns.
void Controls::fitColumns() const
{
    // The widths are worked out afresh from the list's current width, so this can be called again
    // after any resize. The list must have at least these three columns.
    const std::array<int, 3> list = placement::listColumnWidths(StringGridParhaat->width());
    for (int column = 0; column < static_cast<int>(list.size()); ++column)
        StringGridParhaat->setColumnWidth(column, list.at(static_cast<std::size_t>(column)));
}
