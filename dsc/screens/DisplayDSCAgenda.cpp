#include "dsc/screens/DisplayDSCAgenda.h"

#include "dsc/screens/ScreenPaging.h"
#include "dsc/screens/ScreenTexts.h"

#include <array>

namespace Simulation::VHF {

namespace {
    constexpr int kFullPageOptions = 7;

    constexpr std::array<ScreenText, 5> kTexts { {
        { "Title", "DSCAgendaTitlelbl" },
        { "LabelManual", "DSCAgendaManuallbl" },
        { "LabelMore", "DSCMorelbl" },
        { "LabelPrev", "DSCPreviouslbl" },
        { "LabelExit", "DSCExitlbl" },
    } };
}

DisplayDSCAgenda::DisplayDSCAgenda() { _numberOfOptions = kFullPageOptions; }

void DisplayDSCAgenda::describe(Engine::Description& out) const
{
    Display::describe(out);
    out.emplace_back("page", std::to_string(_currentPage));
    out.emplace_back("more", std::to_string(optionTag(labelMore)));
    out.emplace_back("previous", std::to_string(optionTag(labelPrev)));
    out.emplace_back("exit", std::to_string(optionTag(labelExit)));
}

void DisplayDSCAgenda::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCAgenda::loadLabels() { ScreenPaging::loadRows(*this, labels, { "LabelItem1", "LabelItem2", "LabelItem3" }); }

void DisplayDSCAgenda::fillAgenda(ItemList const& menuItems)
{
    bool const full = ScreenPaging::fillPage(labels, kRows, static_cast<int>(menuItems.size()), _currentIndex, _tagsOffset, [&](int index) {
        auto const& item = menuItems[static_cast<std::size_t>(index)];
        return item ? item->name() : std::string();
    });
    if (!full)
        changeTags();
}

void DisplayDSCAgenda::onMore(ItemList const& menuItems)
{
    int count = static_cast<int>(menuItems.size());
    if (_currentIndex < count) {
        _tagsOffset = 0;
        ++_currentPage;
        ScreenPaging::hideRows(labels);
        fillAgenda(menuItems);
        _currentOption = optionTag(labelMore);
    } else if (_currentIndex == count) {
        // From the last page back to the first, the pointer still on more.
        resetTags();
        _currentIndex = 0;
        _tagsOffset = 0;
        _currentPage = 1;
        ScreenPaging::hideRows(labels);
        fillAgenda(menuItems);
        _currentOption = optionTag(labelMore);
    }
}

bool DisplayDSCAgenda::regularTags() const { return labelExit && labelExit->tag() == "7"; }

// Option 1 keys an MMSI, the names shown follow it.
void DisplayDSCAgenda::changeTags() { _numberOfOptions = ScreenPaging::numberOptions(labelMore, labelPrev, labelExit, _tagsOffset + 2); }

void DisplayDSCAgenda::resetTags() { _numberOfOptions = ScreenPaging::numberOptions(labelMore, labelPrev, labelExit, kFullPageOptions - 2); }

void DisplayDSCAgenda::resetCurrentOption()
{
    _currentOption = 1;
    resetTags();
    _currentIndex = 0;
    _tagsOffset = 0;
    _currentPage = 1;
}

}
