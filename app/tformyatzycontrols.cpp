// Builds the window's controls, at their places and sizes at 96 dots per inch.

#include "tformyatzy.h"

#include "platform/clicks.h"
#include "platform/gauge.h"
#include "platform/hiddenmenu.h"
#include "platform/image.h"
#include "platform/stringgrid.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int RightSideWidth = 362;
constexpr int DieSize = 64;
constexpr int LightWidth = 48;
constexpr QColor Silver{192, 192, 192};

QFrame *createPanel(QWidget *parent, const char *name, int shape = QFrame::NoFrame)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(QLatin1String(name));
    panel->setFrameStyle(shape);
    return panel;
}

QFrame *addTopPanel(QBoxLayout *column, const char *name, int height, int shape)
{
    QFrame *panel = createPanel(column->parentWidget(), name, shape);
    panel->setFixedHeight(height);
    column->addWidget(panel);
    return panel;
}

QBoxLayout *fillWith(QWidget *parent, QBoxLayout::Direction direction, int margin = 0)
{
    auto *layout = new QBoxLayout(direction, parent);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(0);
    return layout;
}

QFont withPointSize(QFont font, int points, bool bold = false)
{
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace

void TFormYatzy::createControls()
{
    setFont(withPointSize(font(), 8));
    resize(DesignedSize);
    setMinimumSize(DesignedSize);

    QFrame *panelPeli = createPanel(this, "PanelPeli");
    fillWith(this, QBoxLayout::LeftToRight)->addWidget(panelPeli);

    auto *panelVasen = createPanel(panelPeli, "PanelVasen");
    auto *halves = fillWith(panelPeli, QBoxLayout::LeftToRight);
    halves->addWidget(panelVasen, 1);
    createRightSide(panelPeli);
    createScoreSheet(panelVasen);
    createMenu();
    connectControls();
}

void TFormYatzy::createRightSide(QWidget *panelPeli)
{
    QFrame *panelOikea = createPanel(panelPeli, "PanelOikea");
    panelOikea->setFixedWidth(RightSideWidth);
    static_cast<QBoxLayout *>(panelPeli->layout())->addWidget(panelOikea);

    QBoxLayout *column = fillWith(panelOikea, QBoxLayout::TopToBottom);
    PanelSulje = addTopPanel(column, "PanelSulje", 36, QFrame::Panel | QFrame::Raised);
    createTopPanel(PanelSulje);
    createButtons(addTopPanel(column, "PanelNapit", 47, QFrame::NoFrame));
    createDice(addTopPanel(column, "PanelNopat", 80, QFrame::Panel | QFrame::Sunken));
    createThrowPanel(addTopPanel(column, "PanelHeittoKerta", 39, QFrame::Panel | QFrame::Sunken));
    createResultsList(panelOikea);
}

void TFormYatzy::createTopPanel(QFrame *panelSulje)
{
    Label1 = new QLabel(QStringLiteral("Silmuri – noppapeli"), panelSulje);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont credit = withPointSize(font(), 8, true);
    credit.setItalic(true);
    Label1->setFont(credit);
    QPalette blue = Label1->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label1->setPalette(blue);
    Label1->move(12, 10);
    Label1->adjustSize();

    ButtonPrint2 = createSpeedButton(panelSulje, "ButtonPrint2", 212, QStringLiteral("Tulosta huipputulos"), QStringLiteral("printer"));
    ButtonPrint2->hide();
    ButtonPrint = createSpeedButton(panelSulje, "ButtonPrint", 244, QStringLiteral("Tulosta parhaat tulokset"), QStringLiteral("printer"));
    ButtonSulje = createSpeedButton(panelSulje, "ButtonSulje", 288, QStringLiteral("Sulje Silmuri"), QStringLiteral("door"));
    ButtonOhje = createSpeedButton(panelSulje, "ButtonOhje", 320, QStringLiteral("Avaa ohjetiedosto"), QStringLiteral("help"));
}

QToolButton *TFormYatzy::createSpeedButton(QWidget *parent, const char *name, int left, const QString &hint, const QString &glyph)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, 6, 25, 25);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setIcon(QIcon(QStringLiteral(":/art/%1.svg").arg(glyph)));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TFormYatzy::createButtons(QFrame *panelNapit)
{
    ButtonHeita = new QPushButton(QStringLiteral("&Heitä!"), panelNapit);
    ButtonHeita->setAccessibleName(QStringLiteral("Heitä"));
    ButtonHeita->setObjectName(QStringLiteral("ButtonHeita"));
    ButtonHeita->setGeometry(18, 7, 141, 33);
    ButtonUusi = new QPushButton(QStringLiteral("&Aloita alusta"), panelNapit);
    ButtonUusi->setAccessibleName(QStringLiteral("Aloita alusta"));
    ButtonUusi->setObjectName(QStringLiteral("ButtonUusi"));
    ButtonUusi->setGeometry(203, 7, 141, 33);
    // Enter presses the focused button, as Space does.
    ButtonHeita->setAutoDefault(true);
    ButtonUusi->setAutoDefault(true);
}

void TFormYatzy::createDice(QFrame *panelNopat)
{
    panelNopat->setAutoFillBackground(true);
    QPalette silver = panelNopat->palette();
    silver.setColor(QPalette::Window, Silver);
    panelNopat->setPalette(silver);

    int left = 21;
    for (int die = 1; die <= game::DiceCount; ++die) {
        auto *image = new Image(panelNopat);
        image->setObjectName(QStringLiteral("ImageNoppa%1").arg(die));
        image->setAccessibleName(QStringLiteral("Noppa %1").arg(die));
        image->setGeometry(left, 8, DieSize, DieSize);
        ImageNoppa.at(static_cast<std::size_t>(die - 1)) = image;
        left += DieSize;
    }
}

void TFormYatzy::createThrowPanel(QFrame *panelHeittoKerta)
{
    panelHeittoKerta->setFont(withPointSize(font(), 10));
    // Inside the panel's bevel, a border of 5.
    auto *row = fillWith(panelHeittoKerta, QBoxLayout::LeftToRight, 5);
    for (int light = 1; light <= game::Game::MaxThrows; ++light) {
        auto *panel = new QLabel(QString::number(light), panelHeittoKerta);
        panel->setObjectName(QStringLiteral("Panel%1").arg(light));
        panel->setAccessibleName(QStringLiteral("Heitto %1").arg(light));
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setAlignment(Qt::AlignCenter);
        panel->setFixedWidth(LightWidth);
        panel->setAutoFillBackground(true);
        throwLights_.at(static_cast<std::size_t>(light - 1)) = panel;
        row->addWidget(panel);
    }
    Panel4 = new QLabel(panelHeittoKerta);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setAccessibleName(QStringLiteral("Ero parhaaseen tulokseen"));
    Panel4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel4->setAlignment(Qt::AlignCenter);
    Panel4->setFixedWidth(LightWidth);
    row->addWidget(Panel4);

    GaugePisteetMaksimista = new Gauge(panelHeittoKerta);
    GaugePisteetMaksimista->setObjectName(QStringLiteral("GaugePisteetMaksimista"));
    GaugePisteetMaksimista->setAccessibleName(QStringLiteral("Pisteet enimmäismäärästä"));
    GaugePisteetMaksimista->setRange(0, game::ScoreSheet::highestTotal());
    GaugePisteetMaksimista->setForeColor(QColor(0, 0, 255));
    GaugePisteetMaksimista->setFont(withPointSize(font(), 10, true));
    row->addWidget(GaugePisteetMaksimista, 1);
}

void TFormYatzy::createResultsList(QWidget *panelOikea)
{
    StringGridParhaat = new StringGrid(3, 101, panelOikea);
    StringGridParhaat->setObjectName(QStringLiteral("StringGridParhaat"));
    StringGridParhaat->setAccessibleName(QStringLiteral("Parhaat tulokset"));
    StringGridParhaat->setFixedColumns(1);
    StringGridParhaat->setFixedRows(1);
    panelOikea->layout()->addWidget(StringGridParhaat);
}

void TFormYatzy::createScoreSheet(QWidget *panelVasen)
{
    StringGridPisteet = new StringGrid(2, game::RowCount, panelVasen);
    StringGridPisteet->setObjectName(QStringLiteral("StringGridPisteet"));
    StringGridPisteet->setAccessibleName(QStringLiteral("Pistetaulukko"));
    StringGridPisteet->setFont(withPointSize(font(), 8, true));
    StringGridPisteet->setFixedColumns(1);
    StringGridPisteet->setRowHeight(0, 26);
    fillWith(panelVasen, QBoxLayout::LeftToRight)->addWidget(StringGridPisteet);
}

void TFormYatzy::createMenu()
{
    MainMenu1 = new HiddenMenu(this);
    for (int die = 1; die <= game::DiceCount; ++die) {
        QAction *item = MainMenu1->addItem(QStringLiteral("Noppa%1").arg(die) + QLatin1Char('1'), QStringLiteral("Noppa%1").arg(die),
                                           QKeyCombination(Qt::Key(Qt::Key_0 + die)));
        connect(item, &QAction::triggered, this, guarded([this, die] { ImageNoppaClick(die); }));
    }
    MiTulostaLista = MainMenu1->addItem(QStringLiteral("MiTulostaLista"), QStringLiteral("TulostaLista"), Qt::CTRL | Qt::Key_L);
    MiTulostaHuippuTulos = MainMenu1->addItem(QStringLiteral("MiTulostaHuippuTulos"), QStringLiteral("TulostaHuippuTulos"), Qt::CTRL | Qt::Key_T);
    QAction *miOhje = MainMenu1->addItem(QStringLiteral("MiOhje"), QStringLiteral("Ohje"), QKeyCombination(Qt::Key_F1));
    QAction *miSulje = MainMenu1->addItem(QStringLiteral("MiSulje"), QStringLiteral("Sulje"), QKeyCombination(Qt::Key_Escape));

    connect(MiTulostaLista, &QAction::triggered, this, guarded([this] { ButtonPrintClick(MiTulostaLista); }));
    connect(MiTulostaHuippuTulos, &QAction::triggered, this, guarded([this] { ButtonPrintClick(MiTulostaHuippuTulos); }));
    connect(miOhje, &QAction::triggered, this, guarded([this] { ButtonOhjeClick(); }));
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
    connect(new Clicks(Label1), &Clicks::clicked, this, guarded([this] { Label1Click(); }));
    for (int die = 1; die <= game::DiceCount; ++die)
        connect(new Clicks(ImageNoppa.at(static_cast<std::size_t>(die - 1))), &Clicks::clicked, this, guarded([this, die] { ImageNoppaClick(die); }));

    StringGridPisteet->setCellPainter([this](QPainter &painter, int column, int row, const QRect &rect) {
        StringGridPisteetDrawCell(painter, column, row, rect);
    });
    connect(StringGridPisteet, &StringGrid::keyDown, this, [this](int key) { guarded([this, key] { StringGridPisteetKeyDown(key); })(); });
    connect(StringGridPisteet, &StringGrid::mouseDown, this, guarded([this] { StringGridPisteetMouseDown(); }));

    StringGridPisteet->installEventFilter(this);
    StringGridParhaat->installEventFilter(this);

    setTabOrder(ButtonHeita, ButtonUusi);
    setTabOrder(ButtonUusi, StringGridParhaat);
    setTabOrder(StringGridParhaat, StringGridPisteet);
}
