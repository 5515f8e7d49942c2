#pragma once

#include "dsc/screens/ScreenPaging.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/screens/Display.h"

#include <string>
#include <vector>

namespace Simulation::VHF {

// A DSC screen that pages through a list a few rows at a time, with three options after the rows
// (more and two others). _currentIndex is the list entry the next page starts from, _tagsOffset the
// rows shown on the page so far, _currentPage counts from 1.
class DisplayDSCPagedList : public Display {
public:
    // Display's fields, then page.
    void describe(Engine::Description& out) const override;

    // Numbers the three options after the rows as on a full page.
    virtual void resetTags() = 0;
    // Option 1, full-page numbering, back to the list's first page.
    void resetCurrentOption() override;

    int currentIndex() const { return _currentIndex; }

    int _currentPage { 1 };

protected:
    // The option more of a list that starts again after its last page: the next page, or the first
    // page again after the last. `hideRows()` clears the page shown, `fillPage()` shows the next one;
    // the pointer stays on `more`.
    template <class HideRows, class FillPage>
    void turnPage(int count, LabelRef const& more, HideRows&& hideRows, FillPage&& fillPage)
    {
        if (_currentIndex > count)
            return;
        if (_currentIndex == count) {
            resetTags();
            _currentIndex = 0;
            _currentPage = 1;
        } else {
            ++_currentPage;
        }
        _tagsOffset = 0;
        hideRows();
        fillPage();
        _currentOption = optionTag(more);
    }

    int _currentIndex { 0 };
    int _tagsOffset { 0 };
};

// A pick list of one text row an entry, then more, previous and exit. The rows are the options from
// `firstRowOption` on; on a short page more, previous and exit follow the last row shown.
class DisplayDSCPickList : public DisplayDSCPagedList {
public:
    // True while exit carries its full-page number.
    bool regularTags() const;
    // More, previous and exit right after a full page of rows.
    void resetTags() override;

    std::vector<LabelRef> labels;
    LabelRef labelMore;
    LabelRef labelPrev;
    LabelRef labelExit;

protected:
    DisplayDSCPickList(int rowsPerPage, int firstRowOption);

    // Shows the next page from _currentIndex on, each row's text from `rowText(index)`; a short page
    // renumbers more, previous and exit to follow its last row.
    template <class RowText>
    void fillRows(int count, RowText&& rowText)
    {
        if (!ScreenPaging::fillPage(labels, _rowsPerPage, count, _currentIndex, _tagsOffset, rowText))
            numberAfterRows();
    }
    // More, previous and exit right after the rows shown.
    void numberAfterRows();

private:
    int _rowsPerPage;
    int _firstRowOption;
};

}
