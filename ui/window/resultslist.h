// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/grid/stringgrid.h"
#include "results/bestresults.h"

#include <optional>

// The best-results list (StringGridParhaat): the places 1 to 100 with their
// names and results under the header "Nimi" and "Tulos".
class ResultsList : public StringGrid {
    Q_OBJECT

public:
    explicit ResultsList(QWidget *parent = nullptr);

    void showResults(const results::BestResults &list);
    // Marks the row of the place, scrolled so that five rows stay in view
    // above it; with no place, the last row, at the end of the list.
    void markPlace(std::optional<int> place);
};
