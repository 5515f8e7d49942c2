/*
 * Draws the address book four rows at a time and works out which entry an option stands for.
 * _currentIndex walks through the book while _tagsOffset counts the rows used on the page; when
 * the book ends before the rows do, that count renumbers more, add and previous. After a deletion
 * resetVariables must run before reFillAgenda, which starts drawing from the index and row it
 * leaves.
 */
#include "dsc/screens/DisplayDSCMMSIAgenda.h"

#include "dsc/screens/ScreenTexts.h"
#include "radio/model/Constants.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr std::array<ScreenText, 4> kTexts { {
        { "Title", "DSCBookTitlelbl" },
        { "LabelMore", "DSCMorelbl" },
        { "LabelAdd", "DSCBookAddlbl" },
        { "LabelPreviousPage", "DSCPreviouslbl" },
    } };

    // The type column of a full fill: what kind of station the entry is.
    std::string typeText(std::string const& type)
    {
        if (type == Constants::ITEM_TYPE_COAST)
            return screenLabel("DSCBookCoastallbl");
        if (type == Constants::ITEM_TYPE_SHIP)
            return screenLabel("DSCBookShiplbl");
        return screenLabel("DSCBookGrouplbl");
    }

    LabelRef rowLabel(std::vector<LabelRef> const& labels, int row)
    {
        // A row that has no label in the vector gives an empty reference instead of an access out
        // of range.
        return row >= 0 && row < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(row)] : LabelRef {};
    }
}

DisplayDSCMMSIAgenda::DisplayDSCMMSIAgenda() { _numberOfOptions = kFullPageOptions; }

void DisplayDSCMMSIAgenda::describe(Engine::Description& out) const
{
    DisplayDSCPagedList::describe(out);
    out.emplace_back("currentIndex", std::to_string(_currentIndex));
    out.emplace_back("more", std::to_string(optionTag(labelMore)));
    out.emplace_back("add", std::to_string(optionTag(labelAdd)));
    out.emplace_back("previous", std::to_string(optionTag(labelPrev)));
}

void DisplayDSCMMSIAgenda::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCMMSIAgenda::writeRow(int row, MenuItem const& item)
{
    setLabelText(rowLabel(nameLabels, row), item.name());
    setLabelActive(rowLabel(nameLabels, row), true);
    setLabelText(rowLabel(MMSILabels, row), item.mmsi());
    setLabelActive(rowLabel(MMSILabels, row), true);
}

void DisplayDSCMMSIAgenda::hideRow(int row)
{
    setLabelActive(rowLabel(nameLabels, row), false);
    setLabelActive(rowLabel(MMSILabels, row), false);
    setLabelActive(rowLabel(typeLabels, row), false);
}

void DisplayDSCMMSIAgenda::fillAgenda(ItemList const& menuItems)
{
    for (int row = 0; row < kRows; ++row) {
        // The book ended before the page did. With 6 entries, page 2 starts at index 4, fills two
        // rows and stops here with index 6. A page that fills all four rows never gets here and
        // keeps the tags it had.
        if (_currentIndex >= static_cast<int>(menuItems.size())) {
            changeTags();
            return;
        }
        auto const& item = menuItems[static_cast<std::size_t>(_currentIndex)];
        if (item) {
            writeRow(row, *item);
            setLabelText(rowLabel(typeLabels, row), typeText(item->type()));
            setLabelActive(rowLabel(typeLabels, row), true);
        }
        // An empty entry still uses up its row and index, so that rows keep matching the positions
        // selectedIndex computes.
        ++_currentIndex;
        ++_tagsOffset;
    }
}

void DisplayDSCMMSIAgenda::onMore(ItemList const& menuItems)
{
    // fillAgenda does not hide rows past the end of the book, so a way to clear the page is handed
    // over with it.
    turnPage(
        static_cast<int>(menuItems.size()), labelMore, [&] { setInactiveLabels(); }, [&] { fillAgenda(menuItems); });
}

void DisplayDSCMMSIAgenda::setInactiveLabels() { setInactiveLabels(0); }

void DisplayDSCMMSIAgenda::setInactiveLabels(int from)
{
    for (int row = from < 0 ? 0 : from; row < kRows; ++row)
        hideRow(row);
}

void DisplayDSCMMSIAgenda::changeTags()
{
    // Two rows filled give more 3, add 4, previous 5 and five options in all.
    setOptionTag(labelMore, _tagsOffset + 1);
    setOptionTag(labelAdd, _tagsOffset + 2);
    setOptionTag(labelPrev, _tagsOffset + 3);
    _numberOfOptions = _tagsOffset + 3;
}

void DisplayDSCMMSIAgenda::resetTags()
{
    setOptionTag(labelMore, 5);
    setOptionTag(labelAdd, 6);
    setOptionTag(labelPrev, 7);
    _numberOfOptions = kFullPageOptions;
}

bool DisplayDSCMMSIAgenda::regularTags() const { return optionTag(labelPrev) == kFullPageOptions; }

int DisplayDSCMMSIAgenda::selectedIndex() const
{
    // The three commands are recognised by their current tags, since their numbers move on a short
    // page. Otherwise page 2, option 3 gives 4 x 1 + 2 = index 6.
    if (_currentOption < 1 || _currentOption == optionTag(labelMore) || _currentOption == optionTag(labelAdd) || _currentOption == optionTag(labelPrev))
        return -1;
    return kRows * (_currentPage - 1) + (_currentOption - 1);
}

bool DisplayDSCMMSIAgenda::onlyActive() const
{
    for (int row = 1; row < kRows; ++row)
        if (isLabelActive(rowLabel(nameLabels, row)))
            return false;
    return true;
}

void DisplayDSCMMSIAgenda::resetVariables(int deletedItemIndex)
{
    _numberOfOptions = kFullPageOptions;
    _currentIndex = deletedItemIndex;
    if (_currentOption == 1) {
        // The entry deleted stood alone on the last page: back to the page before, full again.
        if (_currentPage != 1 && onlyActive()) {
            // This runs before any redraw, so onlyActive still saw the page as it was with the
            // deleted entry. The page before is full and reFillAgenda leaves the tags of a full
            // page alone, hence resetTags here.
            --_currentPage;
            _currentIndex -= kRows;
            resetTags();
        }
    } else {
        // The pointer goes to the entry above the deleted one: index 6 on page 2 gives 6 - 8 + 4 =
        // option 2, where the deleted entry was option 3.
        _currentOption = deletedItemIndex - kRows * _currentPage + kRows;
    }
    // Row of the first entry to redraw, counted from 0: index 6 on page 2 gives row 2.
    _tagsOffset = _currentIndex - kRows * _currentPage + kRows;
}

void DisplayDSCMMSIAgenda::reFillAgenda(ItemList const& menuItems)
{
    // Rows above the deleted one have not changed and are not rewritten.
    for (int row = _tagsOffset < 0 ? 0 : _tagsOffset; row < kRows; ++row) {
        if (_currentIndex >= static_cast<int>(menuItems.size())) {
            // The entries moved up by one, so the rows left over still show old text and must be
            // hidden.
            setInactiveLabels(row);
            changeTags();
            return;
        }
        auto const& item = menuItems[static_cast<std::size_t>(_currentIndex)];
        if (item) {
            writeRow(row, *item);
            // Redrawn rows mark only the coast stations.
            bool const coast = item->type() == Constants::ITEM_TYPE_COAST;
            setLabelText(rowLabel(typeLabels, row), coast ? "[x]" : "");
            setLabelActive(rowLabel(typeLabels, row), coast);
        }
        ++_currentIndex;
        ++_tagsOffset;
    }
}

}
