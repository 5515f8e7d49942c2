/*
 * Keeps the paging state of the list screens and the option numbers of the lines below the rows.
 * Those numbers move up on a short page and return to their full-page values through resetTags().
 */
#include "dsc/screens/DisplayDSCPagedList.h"

#include "dsc/screens/ScreenTexts.h"

namespace Simulation::VHF {

void DisplayDSCPagedList::describe(Engine::Description& out) const
{
    Display::describe(out);
    out.emplace_back("page", std::to_string(_currentPage));
}

void DisplayDSCPagedList::resetCurrentOption()
{
    _currentOption = 1;
    resetTags();
    _currentIndex = 0;
    _tagsOffset = 0;
    _currentPage = 1;
}

DisplayDSCPickList::DisplayDSCPickList(int rowsPerPage, int firstRowOption)
    : _rowsPerPage(rowsPerPage)
    , _firstRowOption(firstRowOption)
{
    // Exit's number on a full page.
    _numberOfOptions = firstRowOption + rowsPerPage + 2;
}

// With 4 rows from option 1, a full page has exit at 1 + 4 + 2 = 7. After a page of 2 rows exit is
// 5, and this is false.
bool DisplayDSCPickList::regularTags() const { return labelExit && labelExit->tag() == std::to_string(_firstRowOption + _rowsPerPage + 2); }

void DisplayDSCPickList::resetTags() { _numberOfOptions = ScreenPaging::numberOptions(labelMore, labelPrev, labelExit, _firstRowOption + _rowsPerPage); }

void DisplayDSCPickList::numberAfterRows() { _numberOfOptions = ScreenPaging::numberOptions(labelMore, labelPrev, labelExit, _firstRowOption + _tagsOffset); }

}
