// SPDX-License-Identifier: GPL-3.0-or-later
// The score sheet, the results list and the gauge as a screen reader meets
// them: through Qt's accessibility interfaces and the events sent to it.

#include "platform/accessiblefactory.h"
#include "platform/gauge.h"
#include "platform/grid/stringgrid.h"

#include <QAccessible>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <memory>
#include <vector>

namespace {

// Builds the two grids and the gauge, asks Qt for their accessible interfaces and compares the
// answers with what was put in. Data rows name the grid they want, and gridNamed builds it. Events
// sent to a screen reader are caught by listen() and kept in heard, which init() empties between
// cases and heardOf() searches by type and object. The factory and the handler have to be
// installed, and the reader switched on, before the first test, or there would be no events to
// compare.
const QStringList SheetLabels = {
    "Ykköset", "Kakkoset", "Kolmoset", "Neloset", "Viitoset", "Kuutoset",
    "SUMMA", "BONUS", "Pari", "Kaksi paria", "Kolme samaa", "Neljä samaa",
    "Pieni suora", "Iso suora", "Täyskäsi", "Sattuma", "Yatzy", "YHTEENSÄ",
};

// A score sheet part way through a game: labels, and scores in some rows.
std::unique_ptr<StringGrid> scoreSheet()
{
    auto grid = std::make_unique<StringGrid>(2, 18);
    grid->setFixedColumns(1);
    for (int row = 0; row < 18; ++row)
        grid->setCell(0, row, SheetLabels[row]);
    // The other score cells stay empty, which gives the tests an empty score to read.
    grid->setCell(1, 0, "3");
    grid->setCell(1, 5, "24");
    grid->setCell(1, 8, "12");
    grid->resize(160, 470);
    return grid;
}

// The best-results list: places, names and points under a heading row.
std::unique_ptr<StringGrid> resultsList()
{
    auto grid = std::make_unique<StringGrid>(3, 101);
    grid->setFixedColumns(1);
    grid->setFixedRows(1);
    grid->setCell(1, 0, "Nimi");
    grid->setCell(2, 0, "Pisteet");
    // The points are 400 less the row, so each row's texts can be told from its number: row 3
    // holds "3.", "Pelaaja 3" and "397".
    for (int row = 1; row <= 100; ++row) {
        grid->setCell(0, row, QString::number(row) + '.');
        grid->setCell(1, row, "Pelaaja " + QString::number(row));
        grid->setCell(2, row, QString::number(400 - row));
    }
    grid->resize(220, 300);
    return grid;
}

// Any name other than "sheet" gives the results list.
std::unique_ptr<StringGrid> gridNamed(const QString &name)
{
    return name == "sheet" ? scoreSheet() : resultsList();
}

// The interface stays in Qt's own cache, so callers must not delete it.
QAccessibleInterface *accessibleOf(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

QAccessibleTableInterface *tableOf(StringGrid *grid)
{
    return accessibleOf(grid)->tableInterface();
}

QStringList textsOf(const QList<QAccessibleInterface *> &interfaces)
{
    QStringList texts;
    for (QAccessibleInterface *iface : interfaces)
        texts << iface->text(QAccessible::Name);
    return texts;
}

// Gives the row first, as the accessible table does. The grid's own calls, such as setCell and
// setCurrentCell, take the column first.
QString placeOf(QAccessibleInterface *cell)
{
    QAccessibleTableCellInterface *place = cell->tableCellInterface();
    return QStringLiteral("%1,%2").arg(place->rowIndex()).arg(place->columnIndex());
}

// Accessible rectangles are in screen coordinates, so the widget's has to be as well before the
// two are compared.
QRect globalRectOf(const QWidget &widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// Qt tells the widgets that a screen reader listens only when the platform
// says so, and the offscreen platform never does: the test says it instead.
void setReaderListening(bool listening)
{
    // This goes through Qt's private headers, which carry no promise of staying the same from one
    // Qt release to the next.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(listening);
}

// A copy of what an event said. The event itself lives only as long as the handler runs, so its
// pointer cannot be kept.
struct Heard {
    QAccessible::Event type;
    QObject *object;
    int child;
    QString name;
    QVariant value;
};

// Qt takes a plain function as its update handler, which can carry no state, so the list is shared
// by the whole file.
std::vector<Heard> heard;

void listen(QAccessibleEvent *event)
{
    Heard what{event->type(), event->object(), event->child(), {}, {}};
    // The interface is that of the child the event is about, such as a single cell, and its name
    // is read at the moment of the event. An event may have no interface; the name then stays
    // empty.
    if (QAccessibleInterface *about = event->accessibleInterface())
        what.name = about->text(QAccessible::Name);
    // The cast holds only for this type of event, so the type is checked first.
    if (event->type() == QAccessible::ValueChanged)
        what.value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    heard.push_back(what);
}

// The events come back in the order they were heard. The child is not compared: all cells of a
// grid share the grid as their object, and the tests tell them apart by index.
std::vector<Heard> heardOf(QAccessible::Event type, QObject *object)
{
    std::vector<Heard> found;
    for (const Heard &what : heard) {
        if (what.type == type && what.object == object)
            found.push_back(what);
    }
    return found;
}

// The window has to be active before its widget can really have the focus. A failed check here
// returns from this helper alone; the calling test still runs on, though it is marked as failed.
void showFocused(QWidget &widget)
{
    widget.show();
    widget.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&widget));
    widget.setFocus();
    QVERIFY(widget.hasFocus());
}

} // namespace

class GridAccessibilityTest : public QObject {
    Q_OBJECT

    QAccessible::UpdateHandler previousHandler_ = nullptr;

private slots:
    void initTestCase()
    {
        installAccessibleFactory();
        // The second call is on purpose: all the tests below then run after two calls, so a
        // repeated one has to leave the interfaces working.
        installAccessibleFactory();
        previousHandler_ = QAccessible::installUpdateHandler(listen);
        setReaderListening(true);
        QVERIFY(QAccessible::isActive());
    }

    void cleanupTestCase()
    {
        // The reader is switched off before the earlier handler is put back.
        setReaderListening(false);
        QAccessible::installUpdateHandler(previousHandler_);
    }

    // Runs before every data row as well as every test, so no case sees events from the one
    // before.
    void init() { heard.clear(); }

    void theGridIsATableOfAllItsCells_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addRow("score sheet") << "sheet" << 18 << 2;
        QTest::addRow("results list") << "results" << 101 << 3;
    }

    void theGridIsATableOfAllItsCells()
    {
        QFETCH(QString, grid);
        QFETCH(int, rows);
        QFETCH(int, columns);
        const auto widget = gridNamed(grid);
        QAccessibleInterface *table = accessibleOf(widget.get());
        QCOMPARE(table->role(), QAccessible::Table);
        QVERIFY(table->tableInterface());
        QCOMPARE(table->tableInterface()->rowCount(), rows);
        QCOMPARE(table->tableInterface()->columnCount(), columns);
        // Fixed cells count as children like the rest: 18 * 2 = 36 for the sheet, 101 * 3 = 303
        // for the list.
        QCOMPARE(table->childCount(), rows * columns);
        // The children are numbered from 0, so this index is one past the last. Places outside the
        // table must give null, not a cell from somewhere else.
        QVERIFY(!table->child(rows * columns));
        QVERIFY(!table->tableInterface()->cellAt(rows, 0));
        QVERIFY(!table->tableInterface()->cellAt(0, -1));
    }

    void cellsCarryTheirTextAndPlace_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rowDescription");
        QTest::addColumn<QString>("columnDescription");
        // A row is described by the text of its fixed column and a column by that of its fixed
        // row. The sheet has no fixed row, so its column descriptions are empty.
        QTest::addRow("a score") << "sheet" << 5 << 1 << "24" << "Kuutoset" << "";
        QTest::addRow("a label") << "sheet" << 5 << 0 << "Kuutoset" << "Kuutoset" << "";
        QTest::addRow("an empty score") << "sheet" << 17 << 1 << "" << "YHTEENSÄ" << "";
        // The description of row 0 is empty because the corner cell has no text.
        QTest::addRow("a heading") << "results" << 0 << 1 << "Nimi" << "" << "Nimi";
        QTest::addRow("points") << "results" << 3 << 2 << "397" << "3." << "Pisteet";
        QTest::addRow("the last name") << "results" << 100 << 1 << "Pelaaja 100" << "100." << "Nimi";
    }

    void cellsCarryTheirTextAndPlace()
    {
        QFETCH(QString, grid);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, rowDescription);
        QFETCH(QString, columnDescription);
        const auto widget = gridNamed(grid);
        QAccessibleInterface *table = accessibleOf(widget.get());
        QAccessibleInterface *cell = table->tableInterface()->cellAt(row, column);
        QVERIFY(cell);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), text);
        // Pointers are compared: the cell must lead back to the very interface it was reached
        // from.
        QCOMPARE(cell->parent(), table);
        QAccessibleTableCellInterface *place = cell->tableCellInterface();
        QVERIFY(place);
        QCOMPARE(place->rowIndex(), row);
        QCOMPARE(place->columnIndex(), column);
        QCOMPARE(place->rowExtent(), 1);
        QCOMPARE(place->columnExtent(), 1);
        QCOMPARE(place->table(), table);
        QCOMPARE(table->tableInterface()->rowDescription(row), rowDescription);
        QCOMPARE(table->tableInterface()->columnDescription(column), columnDescription);
    }

    void cellsAreHeadedByTheFixedCells_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("rowHeaders");
        QTest::addColumn<QStringList>("columnHeaders");
        // Only cells outside the fixed row and column have headers. A label therefore has none,
        // although the description of its row is its own text.
        QTest::addRow("a score") << "sheet" << 5 << 1 << QStringList{"Kuutoset"} << QStringList{};
        QTest::addRow("a label") << "sheet" << 5 << 0 << QStringList{} << QStringList{};
        QTest::addRow("points") << "results" << 3 << 2 << QStringList{"3."} << QStringList{"Pisteet"};
        QTest::addRow("a heading") << "results" << 0 << 2 << QStringList{} << QStringList{};
        QTest::addRow("a place") << "results" << 4 << 0 << QStringList{} << QStringList{};
    }

    void cellsAreHeadedByTheFixedCells()
    {
        QFETCH(QString, grid);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QStringList, rowHeaders);
        QFETCH(QStringList, columnHeaders);
        const auto widget = gridNamed(grid);
        QAccessibleTableInterface *table = tableOf(widget.get());
        QAccessibleTableCellInterface *cell = table->cellAt(row, column)->tableCellInterface();
        QCOMPARE(textsOf(cell->rowHeaderCells()), rowHeaders);
        QCOMPARE(textsOf(cell->columnHeaderCells()), columnHeaders);
        // The header must be the same interface that cellAt gives for the fixed cell, not a second
        // one with equal text.
        if (!rowHeaders.isEmpty())
            QCOMPARE(cell->rowHeaderCells().first(), table->cellAt(row, 0));
        if (!columnHeaders.isEmpty())
            QCOMPARE(cell->columnHeaderCells().first(), table->cellAt(0, column));
    }

    void cellsKeepOneInterfaceEach()
    {
        const auto grid = resultsList();
        QAccessibleInterface *table = accessibleOf(grid.get());
        QAccessibleInterface *cell = table->tableInterface()->cellAt(7, 2);
        QCOMPARE(table->tableInterface()->cellAt(7, 2), cell);
        // Children are numbered row by row: row 7, column 2 of three columns is 7 * 3 + 2 = 23.
        // Events name a cell by this index, so indexOfChild and child() have to agree on it.
        QCOMPARE(table->indexOfChild(cell), 7 * 3 + 2);
        QCOMPARE(table->child(7 * 3 + 2), cell);
        QCOMPARE(QAccessible::accessibleInterface(QAccessible::uniqueId(cell)), cell);
        // The viewport is a real child widget of the grid, but it is not one of the table's
        // children, which are the cells alone.
        QCOMPARE(table->indexOfChild(accessibleOf(grid->viewport())), -1);
    }

    void interfacesGoWithTheGrid()
    {
        auto grid = resultsList();
        grid->show();
        QAccessibleInterface *table = accessibleOf(grid.get());
        // The ids are kept instead of the pointers, which would dangle once the grid is gone;
        // looking up an id that is no longer in use gives null.
        const QAccessible::Id tableId = QAccessible::uniqueId(table);
        const QAccessible::Id cellId = QAccessible::uniqueId(table->tableInterface()->cellAt(2, 1));
        // Without a name the grid has no caption to ask for.
        grid->setAccessibleName("Parhaat");
        const QAccessible::Id captionId = QAccessible::uniqueId(table->tableInterface()->caption());
        grid.reset();
        QVERIFY(!QAccessible::accessibleInterface(tableId));
        QVERIFY(!QAccessible::accessibleInterface(cellId));
        QVERIFY(!QAccessible::accessibleInterface(captionId));
    }

    void captionAndSummaryAreTheGridsNameAndDescription()
    {
        const auto grid = scoreSheet();
        QAccessibleTableInterface *table = tableOf(grid.get());
        // With no name and no description set there is nothing to read, so both are null instead
        // of empty texts.
        QVERIFY(!table->caption());
        QVERIFY(!table->summary());
        grid->setAccessibleName("Pisteet");
        grid->setAccessibleDescription("Pelin pisteet riveittäin");
        QCOMPARE(accessibleOf(grid.get())->text(QAccessible::Name), "Pisteet");
        QCOMPARE(table->caption()->text(QAccessible::Name), "Pisteet");
        QCOMPARE(table->summary()->text(QAccessible::Name), "Pelin pisteet riveittäin");
        QCOMPARE(table->caption()->role(), QAccessible::StaticText);
    }

    void theSelectionIsReported_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("asCurrentCell");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<int>>("rows");
        QTest::addRow("a score to write") << "sheet" << true << 1 << 4 << 1 << 4 << QStringList{"4,1"} << QList<int>{};
        // The range covers all three columns, the fixed one included, so row 7 counts as selected.
        QTest::addRow("a new best result") << "results" << false << 0 << 7 << 2 << 7
                                           << QStringList{"7,0", "7,1", "7,2"} << QList<int>{7};
        // One cell of a row is selected, so the cell is reported but the row is not.
        QTest::addRow("a name") << "results" << true << 1 << 9 << 1 << 9 << QStringList{"9,1"} << QList<int>{};
        QTest::addRow("two rows") << "results" << false << 0 << 2 << 2 << 3
                                  << QStringList{"2,0", "2,1", "2,2", "3,0", "3,1", "3,2"} << QList<int>{2, 3};
    }

    void theSelectionIsReported()
    {
        QFETCH(QString, grid);
        QFETCH(bool, asCurrentCell);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, right);
        QFETCH(int, bottom);
        QFETCH(QStringList, cells);
        QFETCH(QList<int>, rows);
        const auto widget = gridNamed(grid);
        // The two ways to select take the same places: the current cell is a range of one, whose
        // right and bottom equal its left and top.
        if (asCurrentCell)
            widget->setCurrentCell(left, top);
        else
            widget->setSelection({left, top, right, bottom});
        QAccessibleTableInterface *table = tableOf(widget.get());

        QCOMPARE(table->selectedCellCount(), cells.size());
        QStringList selected;
        for (QAccessibleInterface *cell : table->selectedCells()) {
            selected << placeOf(cell);
            QVERIFY(cell->tableCellInterface()->isSelected());
            QVERIFY(cell->state().selected);
        }
        // The order matters too: cells are reported row by row and from left to right within a
        // row.
        QCOMPARE(selected, cells);
        // The cell just under the range guards against a range one row too long. The data rows end
        // well above the last row, so this cell exists.
        QAccessibleInterface *below = table->cellAt(bottom + 1, left);
        QVERIFY(!below->tableCellInterface()->isSelected());
        QVERIFY(!below->state().selected);

        QCOMPARE(table->selectedRows(), rows);
        QCOMPARE(table->selectedRowCount(), rows.size());
        QCOMPARE(table->isRowSelected(top), !rows.isEmpty());
        QCOMPARE(table->isRowSelected(bottom + 1), false);
        // None of the ranges reaches over all the rows, so no column is ever selected.
        QCOMPARE(table->selectedColumnCount(), 0);
        QVERIFY(!table->isColumnSelected(left));
    }

    void theReaderCannotChangeTheSelection()
    {
        const auto grid = resultsList();
        grid->setCurrentCell(1, 4);
        QAccessibleTableInterface *table = tableOf(grid.get());
        // Each call must say no and leave the grid alone; the range compared at the end is the one
        // set before them, column 1 and row 4.
        QVERIFY(!table->selectRow(6));
        QVERIFY(!table->selectColumn(2));
        QVERIFY(!table->unselectRow(4));
        QVERIFY(!table->unselectColumn(1));
        QCOMPARE(grid->selection(), StringGrid::CellRange({1, 4, 1, 4}));
    }

    void cellsLieWhereTheyAreDrawn()
    {
        const auto grid = resultsList();
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QAccessibleInterface *table = accessibleOf(grid.get());
        const QRect area = globalRectOf(*grid);
        // The points hold the column as x and the row as y. They take in the corner, a name,
        // points and a place in the fixed column, all within the part in view.
        for (const QPoint &place : {QPoint(0, 0), QPoint(1, 1), QPoint(2, 5), QPoint(0, 8)}) {
            QAccessibleInterface *cell = table->tableInterface()->cellAt(place.y(), place.x());
            const QRect rect = cell->rect();
            QVERIFY2(area.contains(rect), qPrintable(placeOf(cell)));
            // Goes the other way round: the middle of a cell's rectangle must lead back to that
            // same cell.
            QCOMPARE(table->childAt(rect.center().x(), rect.center().y()), cell);
            QVERIFY(!cell->state().invisible);
            QVERIFY(!cell->state().offscreen);
        }
        // Five pixels to the right of the grid there is no cell to find.
        QVERIFY(!table->childAt(area.right() + 5, area.center().y()));
        // The last row is far below the 300 pixels of the grid, so it exists in the table but is
        // not in view.
        QVERIFY(table->tableInterface()->cellAt(100, 1)->state().offscreen);
    }

    void scrolledCellsMoveAway()
    {
        const auto grid = resultsList();
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QAccessibleTableInterface *table = tableOf(grid.get());
        // The spot is noted before scrolling, to see afterwards which cell has taken it.
        const QPoint firstName = table->cellAt(1, 1)->rect().center();
        grid->setTopRow(50);
        QVERIFY(table->cellAt(1, 1)->rect().isEmpty());
        QVERIFY(table->cellAt(1, 1)->state().invisible);
        // Row 50 now stands where row 1 did, directly under the heading row.
        QCOMPARE(accessibleOf(grid.get())->childAt(firstName.x(), firstName.y()), table->cellAt(50, 1));
        QCOMPARE(table->cellAt(50, 1)->rect().center(), firstName);
        // The heading row is fixed, so it keeps its place while the rows under it move.
        QVERIFY(!table->cellAt(0, 1)->rect().isEmpty());
    }

    void focusFollowsTheCurrentCell_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<int>("events");
        QTest::addRow("focused") << true << true << 1;
        QTest::addRow("not focused") << false << true << 0;
        // With no reader listening the grid must not send the event, even though it has the focus.
        QTest::addRow("no reader") << true << false << 0;
    }

    void focusFollowsTheCurrentCell()
    {
        QFETCH(bool, focused);
        QFETCH(bool, listening);
        QFETCH(int, events);
        const auto grid = resultsList();
        showFocused(*grid);
        if (!focused)
            grid->clearFocus();
        setReaderListening(listening);
        // Showing and focusing the grid may send events of its own; these are dropped so that the
        // move to row 7 is counted alone.
        heard.clear();
        grid->setCurrentCell(1, 7);
        // Switched on again at once, because the tests that follow rely on the reader listening.
        setReaderListening(true);

        const std::vector<Heard> focus = heardOf(QAccessible::Focus, grid.get());
        QCOMPARE(static_cast<int>(focus.size()), events);
        QAccessibleInterface *table = accessibleOf(grid.get());
        QAccessibleInterface *cell = table->tableInterface()->cellAt(7, 1);
        if (events) {
            QCOMPARE(focus.front().child, table->indexOfChild(cell));
            QCOMPARE(focus.front().name, "Pelaaja 7");
        }
        // Asked for directly, the focus depends on the grid having it and not on a reader: in the
        // "no reader" case no event is sent, yet the cell is still the focused one.
        QCOMPARE(table->focusChild() == cell, focused);
        QCOMPARE(bool(cell->state().focused), focused);
    }

    void focusFollowsTheArrowKeys()
    {
        const auto grid = scoreSheet();
        showFocused(*grid);
        grid->setCurrentCell(1, 4);
        heard.clear();
        QTest::keyClick(grid.get(), Qt::Key_Down);
        QTest::keyClick(grid.get(), Qt::Key_Down);
        QAccessibleInterface *table = accessibleOf(grid.get());
        QStringList names;
        for (const Heard &what : heardOf(QAccessible::Focus, grid.get())) {
            QCOMPARE(table->child(what.child)->tableCellInterface()->columnIndex(), 1);
            // The score of the sum row is empty, so the event's own name would not tell where the
            // focus went; the row's description does.
            names << table->tableInterface()->rowDescription(table->child(what.child)->tableCellInterface()->rowIndex());
        }
        // From row 4 the two presses lead to rows 5 and 6. The sum row is not skipped, although
        // nothing can be recorded there.
        QCOMPARE(names, QStringList({"Kuutoset", "SUMMA"}));
        QCOMPARE(table->focusChild(), table->tableInterface()->cellAt(6, 1));
    }

    void changedTextIsAnnounced()
    {
        const auto grid = scoreSheet();
        grid->show();
        QAccessibleInterface *table = accessibleOf(grid.get());
        heard.clear();
        grid->setCell(1, 9, "16");
        // The same text a second time must not be announced, hence the single event below.
        grid->setCell(1, 9, "16");
        // A cell's text is its accessible name, so a new score is reported as a changed name. The
        // child index is 9 * 2 + 1 = 19.
        const std::vector<Heard> changes = heardOf(QAccessible::NameChanged, grid.get());
        QCOMPARE(int(changes.size()), 1);
        QCOMPARE(changes.front().child, table->indexOfChild(table->tableInterface()->cellAt(9, 1)));
        QCOMPARE(changes.front().name, "16");
    }

    void theGaugeIsAProgressBar()
    {
        Gauge gauge;
        gauge.setAccessibleName("Pisteet maksimista");
        gauge.setRange(0, 374);
        QAccessibleInterface *bar = accessibleOf(&gauge);
        QCOMPARE(bar->role(), QAccessible::ProgressBar);
        QCOMPARE(bar->text(QAccessible::Name), "Pisteet maksimista");
        // The text gives the percentage, while the value interface further down gives the progress
        // in points.
        QCOMPARE(bar->text(QAccessible::Value), "0%");
        QAccessibleValueInterface *value = bar->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->minimumValue().toInt(), 0);
        QCOMPARE(value->maximumValue().toInt(), 374);
        QCOMPARE(value->minimumStepSize().toInt(), 1);
        QCOMPARE(value->currentValue().toInt(), 0);
    }

    void theGaugeTellsItsPercentage_data()
    {
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("told");
        QTest::addRow("half") << 187 << 187 << "50%" << true;
        // Three points are 0.8 percent, still 0 as a whole number. The value moves to 3, but no
        // event is sent until the percentage changes.
        QTest::addRow("no whole percent") << 3 << 3 << "0%" << false;
        QTest::addRow("all") << 374 << 374 << "100%" << true;
        // Progress above the range is held at 374, and the reader is told that value, not 500.
        QTest::addRow("beyond the maximum") << 500 << 374 << "100%" << true;
    }

    void theGaugeTellsItsPercentage()
    {
        QFETCH(int, progress);
        QFETCH(int, value);
        QFETCH(QString, text);
        QFETCH(bool, told);
        Gauge gauge;
        gauge.setRange(0, 374);
        QAccessibleInterface *bar = accessibleOf(&gauge);
        // Clears anything sent while the gauge was made and given its range, so that only
        // setProgress is counted.
        heard.clear();
        gauge.setProgress(progress);
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), value);
        QCOMPARE(bar->text(QAccessible::Value), text);
        const std::vector<Heard> changes = heardOf(QAccessible::ValueChanged, &gauge);
        QCOMPARE(int(changes.size()), told ? 1 : 0);
        if (told)
            QCOMPARE(changes.front().value.toInt(), value);
    }

    void theReaderCannotMoveTheGauge()
    {
        Gauge gauge;
        gauge.setRange(0, 374);
        gauge.setProgress(187);
        // The gauge is there to be read: setting a value through the interface has no effect and
        // leaves the 187 as it was.
        accessibleOf(&gauge)->valueInterface()->setCurrentValue(10);
        QCOMPARE(gauge.progress(), 187);
    }
};

// Makes a QApplication, which the widgets here cannot exist without.
QTEST_MAIN(GridAccessibilityTest)
#include "grid_accessibility_test.moc"
