#pragma once

#include "radio/screens/Display.h"

#include <string>
#include <vector>

namespace Simulation::VHF {

// What the DSC pick lists that page through a list share (the address book of a call, its working
// channels): the row labels found once and hidden, a page filled from where the last one ended,
// and the more, previous and exit options numbered after the rows shown (their tags, optionTag, are
// the option numbers the radio's pointer lands on).
struct ScreenPaging {
    // Finds the screen's rows by name, stores them in `rows` the first time (in that order), and
    // hides them.
    static void loadRows(Display& screen, std::vector<LabelRef>& rows, std::vector<std::string> const& names);
    static void hideRows(std::vector<LabelRef> const& rows);

    // Fills a page of `rowsPerPage` rows from entry `index` of a list of `count` entries, each row's
    // text from `rowText(index)`, moving `index` and `shown` (the rows shown on the page) on; a row
    // whose label is missing still takes its entry. False when the list ran out before the page was
    // full.
    template <class RowText>
    static bool fillPage(std::vector<LabelRef> const& rows, int rowsPerPage, int count, int& index, int& shown, RowText&& rowText)
    {
        for (int row = 0; row < rowsPerPage; ++row) {
            if (index >= count)
                return false;
            if (row < static_cast<int>(rows.size())) {
                setLabelText(rows[static_cast<std::size_t>(row)], rowText(index));
                setLabelActive(rows[static_cast<std::size_t>(row)], true);
            }
            ++index;
            ++shown;
        }
        return true;
    }

    // Numbers more, previous and exit from `more` on; the number of options (exit's).
    static int numberOptions(LabelRef const& more, LabelRef const& previous, LabelRef const& exit, int first);
};

}
