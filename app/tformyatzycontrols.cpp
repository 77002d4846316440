// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the window's controls, at their places and sizes at 96 dots per inch
// (placement.h).

#include "tformyatzy.h"

#include "dicepanel.h"
#include "placement.h"
#include "platform/clicks.h"
#include "platform/hiddenmenu.h"
#include "resultslist.h"
#include "sheetview.h"
#include "throwpanel.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

// Nests plain frames into a score sheet on the left, which takes the spare width, and a
// fixed-width column on the right, then adds the hidden menu and connects the signals. The
// constructor calls createControls() once, before FormCreate(), which already uses the controls.
// Layouts place the large parts, while the credit and the buttons sit at fixed coordinates inside
// their panels. Player input from buttons, keys and dice passes through guarded(), so it is
// dropped while another handler or a modal dialog is running.
QFrame *createPanel(QWidget *parent, const char *name, int shape = QFrame::NoFrame)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(shape);
    return panel;
}

// Returns the panel in its own type, so a call can both add a new DicePanel and assign it to its
// member, or pass a frame straight on to the function that fills it.
template <typename Panel>
Panel *addTopPanel(QBoxLayout *column, Panel *panel, int height)
{
    panel->setFixedHeight(height);
    column->addWidget(panel);
    return panel;
}

QBoxLayout *fillWith(QWidget *parent, QBoxLayout::Direction direction)
{
    // Made with a parent, the layout becomes that widget's own, which is how createRightSide()
    // finds it again. Margins and spacing are zero so that the sizes in placement are not eaten
    // into by the style's defaults.
    auto *layout = new QBoxLayout(direction, parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

void TFormYatzy::createControls()
{
    // Set before any child is made: children inherit the font, and createTopPanel() derives the
    // credit's from it.
    setFont(placement::fontOfSize(font(), 8));
    resize(placement::Window);
    setMinimumSize(placement::Window);

    QFrame *panelPeli = createPanel(this, "PanelPeli");
    fillWith(this, QBoxLayout::LeftToRight)->addWidget(panelPeli);

    auto *panelVasen = createPanel(panelPeli, "PanelVasen");
    // Only this side has a stretch factor, and the right side's width is fixed, so a maximised
    // window widens the score sheet alone. The layout must be in place before createRightSide()
    // adds to it.
    fillWith(panelPeli, QBoxLayout::LeftToRight)->addWidget(panelVasen, 1);
    createRightSide(panelPeli);
    StringGridPisteet = new SheetView(game_.sheet(), panelVasen);
    fillWith(panelVasen, QBoxLayout::LeftToRight)->addWidget(StringGridPisteet);
    createMenu();
    // Comes last, since it uses the buttons, dice, sheet and list made above.
    connectControls();
}

void TFormYatzy::createRightSide(QWidget *panelPeli)
{
    QFrame *panelOikea = createPanel(panelPeli, "PanelOikea");
    panelOikea->setFixedWidth(placement::RightSideWidth);
    // The cast holds because createControls() gave panelPeli its layout through fillWith(). Added
    // second to a left-to-right layout, the panel lands on the right.
    static_cast<QBoxLayout *>(panelPeli->layout())->addWidget(panelOikea);

    QBoxLayout *column = fillWith(panelOikea, QBoxLayout::TopToBottom);
    PanelSulje = addTopPanel(column, createPanel(panelOikea, "PanelSulje", QFrame::Panel | QFrame::Raised), placement::TopPanelHeight);
    createTopPanel(PanelSulje);
    createButtons(addTopPanel(column, createPanel(panelOikea, "PanelNapit"), placement::ButtonPanelHeight));
    PanelNopat = addTopPanel(column, new DicePanel(panelOikea), placement::DicePanelHeight);
    PanelHeittoKerta = addTopPanel(column, new ThrowPanel(panelOikea), placement::ThrowPanelHeight);
    StringGridParhaat = new ResultsList(panelOikea);
    // The list has no fixed height, unlike the panels above it, so it takes whatever the column
    // has left.
    column->addWidget(StringGridParhaat);
}

void TFormYatzy::createTopPanel(QFrame *panelSulje)
{
    Label1 = new QLabel(QStringLiteral("Silmuri – noppapeli"), panelSulje);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont credit = placement::fontOfSize(font(), 8, true);
    credit.setItalic(true);
    Label1->setFont(credit);
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label1->setPalette(blue);
    Label1->move(placement::Credit);
    // The label is in no layout, so it must take its size from its text itself, and only after the
    // bold italic font is set.
    Label1->adjustSize();

    ButtonPrint2 = createSpeedButton(panelSulje, "ButtonPrint2", placement::PrintTopResultLeft, QStringLiteral("Tulosta huipputulos"), QStringLiteral("printer"));
    // A child is shown together with its window unless it was hidden explicitly, so this keeps the
    // button away until it is asked for.
    ButtonPrint2->hide();
    ButtonPrint = createSpeedButton(panelSulje, "ButtonPrint", placement::PrintListLeft, QStringLiteral("Tulosta parhaat tulokset"), QStringLiteral("printer"));
    ButtonSulje = createSpeedButton(panelSulje, "ButtonSulje", placement::CloseLeft, QStringLiteral("Sulje Silmuri"), QStringLiteral("door"));
    ButtonOhje = createSpeedButton(panelSulje, "ButtonOhje", placement::HelpLeft, QStringLiteral("Avaa ohjetiedosto"), QStringLiteral("help"));
}

QToolButton *TFormYatzy::createSpeedButton(QWidget *parent, const char *name, int left, const QString &hint, const QString &glyph)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, placement::SpeedButtonTop, placement::SpeedButtonSize, placement::SpeedButtonSize);
    button->setToolTip(hint);
    // The button shows only a picture, so the hint also serves as its name for a screen reader.
    button->setAccessibleName(hint);
    button->setIcon(QIcon(QStringLiteral(":/art/%1.svg").arg(glyph)));
    button->setIconSize(QSize(placement::SpeedButtonGlyph, placement::SpeedButtonGlyph));
    // Raised at rest, as the platform's speed buttons are.
    button->setAutoRaise(false);
    // A click leaves the keyboard focus where it was, and the button stays out of the Tab order.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TFormYatzy::createButtons(QFrame *panelNapit)
{
    ButtonHeita = new QPushButton(QStringLiteral("&Heitä!"), panelNapit);
    // The ampersand in the text makes Alt+H the button's shortcut; the accessible name leaves it
    // out, and the exclamation mark too.
    ButtonHeita->setAccessibleName(QStringLiteral("Heitä"));
    ButtonHeita->setObjectName(QStringLiteral("ButtonHeita"));
    ButtonHeita->setGeometry(placement::ThrowButton);
    ButtonUusi = new QPushButton(QStringLiteral("&Aloita alusta"), panelNapit);
    ButtonUusi->setAccessibleName(QStringLiteral("Aloita alusta"));
    ButtonUusi->setObjectName(QStringLiteral("ButtonUusi"));
    ButtonUusi->setGeometry(placement::NewGameButton);
    // Enter presses the focused button, as Space does.
    ButtonHeita->setAutoDefault(true);
    ButtonUusi->setAutoDefault(true);
}

void TFormYatzy::createMenu()
{
    MainMenu1 = new HiddenMenu(this);
    for (int die = 1; die <= game::DiceCount; ++die) {
        // Die 3 gives the strings Noppa31 and Noppa3 and the key 3; Qt's digit keys are numbered
        // consecutively from Key_0. The die is captured by value below, so each action keeps its
        // own number after the loop.
        QAction *item = MainMenu1->addItem(QStringLiteral("Noppa%1").arg(die) + QLatin1Char('1'), QStringLiteral("Noppa%1").arg(die),
                                           QKeyCombination(Qt::Key(Qt::Key_0 + die)));
        connect(item, &QAction::triggered, this, guarded([this, die] { ImageNoppaClick(die); }));
    }
    // The two print items are kept in members because their handlers pass them on as the sender;
    // the other items are needed only while they are connected here.
    MiTulostaLista = MainMenu1->addItem(QStringLiteral("MiTulostaLista"), QStringLiteral("TulostaLista"), Qt::CTRL | Qt::Key_L);
    MiTulostaHuippuTulos = MainMenu1->addItem(QStringLiteral("MiTulostaHuippuTulos"), QStringLiteral("TulostaHuippuTulos"), Qt::CTRL | Qt::Key_T);
    QAction *miOhje = MainMenu1->addItem(QStringLiteral("MiOhje"), QStringLiteral("Ohje"), QKeyCombination(Qt::Key_F1));
    QAction *miNeuvonantaja = MainMenu1->addItem(QStringLiteral("MiNeuvonantaja"), QStringLiteral("Neuvonantaja"), QKeyCombination(Qt::Key_F2));
    QAction *miTilastot = MainMenu1->addItem(QStringLiteral("MiTilastot"), QStringLiteral("Tilastot"), QKeyCombination(Qt::Key_F3));
    QAction *miSulje = MainMenu1->addItem(QStringLiteral("MiSulje"), QStringLiteral("Sulje"), QKeyCombination(Qt::Key_Escape));

    // One handler serves two menu items and two buttons, so each passes itself along to tell which
    // was used.
    connect(MiTulostaLista, &QAction::triggered, this, guarded([this] { ButtonPrintClick(MiTulostaLista); }));
    connect(MiTulostaHuippuTulos, &QAction::triggered, this, guarded([this] { ButtonPrintClick(MiTulostaHuippuTulos); }));
    connect(miOhje, &QAction::triggered, this, guarded([this] { ButtonOhjeClick(); }));
    connect(miNeuvonantaja, &QAction::triggered, this, guarded([this] { openAdvisor(); }));
    connect(miTilastot, &QAction::triggered, this, guarded([this] { openStatistics(); }));
    connect(miSulje, &QAction::triggered, this, guarded([this] { ButtonSuljeClick(); }));
}

void TFormYatzy::connectControls()
{
    connect(ButtonHeita, &QPushButton::clicked, this, guarded([this] { ButtonHeitaClick(); }));
    connect(ButtonUusi, &QPushButton::clicked, this, guarded([this] { ButtonUusiClick(); }));
    connect(ButtonPrint, &QToolButton::clicked, this, guarded([this] { ButtonPrintClick(ButtonPrint); }));
    connect(ButtonPrint2, &QToolButton::clicked, this, guarded([this] { ButtonPrintClick(ButtonPrint2); }));
    connect(ButtonSulje, &QToolButton::clicked, this, guarded([this] { ButtonSuljeClick(); }));
    connect(ButtonOhje, &QToolButton::clicked, this, guarded([this] { ButtonOhjeClick(); }));
    // QLabel has no click signal of its own, so a Clicks object made for the label supplies it.
    connect(new Clicks(Label1), &Clicks::clicked, this, guarded([this] { Label1Click(); }));
    // guarded() makes a handler without arguments, so the outer lambda takes the die, wraps the
    // call and runs it at once. The check for a running handler or an open dialog is thus made at
    // each click. The sheet's keys go the same way.
    connect(PanelNopat, &DicePanel::dieClicked, this, [this](int die) { guarded([this, die] { ImageNoppaClick(die); })(); });

    connect(StringGridPisteet, &StringGrid::keyDown, this, [this](int key) { guarded([this, key] { StringGridPisteetKeyDown(key); })(); });
    connect(StringGridPisteet, &StringGrid::mouseDown, this, guarded([this] { StringGridPisteetMouseDown(); }));

    // eventFilter() answers a resize of either grid with FormResize(), which reads the widths of
    // both, so both must exist before the filters go in.
    StringGridPisteet->installEventFilter(this);
    StringGridParhaat->installEventFilter(this);

    // Each call puts its second widget right after its first, so the pairs are given in chain
    // order: throw, new game, results list, score sheet.
    setTabOrder(ButtonHeita, ButtonUusi);
    setTabOrder(ButtonUusi, StringGridParhaat);
    setTabOrder(StringGridParhaat, StringGridPisteet);
}
