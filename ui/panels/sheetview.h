// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/scoresheet.h"
#include "platform/grid/stringgrid.h"

// The score sheet (StringGridPisteet): the rows' labels and the scores of
// the sheet it shows, each in the colour that the sheet gives it.
class SheetView : public StringGrid {
    Q_OBJECT

public:
    explicit SheetView(const game::ScoreSheet &sheet, QWidget *parent = nullptr);

    // Writes the sheet's scores into their cells.
    void showScores();
    // Repaints every cell at once, labels included, as when the bonus turns
    // them green.
    void repaintAll();

protected:
    // The labels and the scores share the sheet's width; a sheet that holds
    // every row shows them all.
    void resizeEvent(QResizeEvent *event) override;

private:
    void drawCell(QPainter &painter, int column, int row, const QRect &rect);

    const game::ScoreSheet &sheet_;
};
