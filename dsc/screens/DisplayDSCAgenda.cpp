#include "dsc/screens/DisplayDSCAgenda.h"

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

    int tagNumber(LabelRef const& label)
    {
        if (!label)
            return 0;
        try {
            return std::stoi(label->tag());
        } catch (...) {
            return 0;
        }
    }

    void setTag(LabelRef const& label, int number)
    {
        if (label)
            label->setTag(std::to_string(number));
    }
}

DisplayDSCAgenda::DisplayDSCAgenda() { _numberOfOptions = kFullPageOptions; }

void DisplayDSCAgenda::describe(Engine::Description& out) const
{
    Display::describe(out);
    out.emplace_back("page", std::to_string(_currentPage));
    out.emplace_back("more", std::to_string(tagNumber(labelMore)));
    out.emplace_back("previous", std::to_string(tagNumber(labelPrev)));
    out.emplace_back("exit", std::to_string(tagNumber(labelExit)));
}

void DisplayDSCAgenda::onEnable() { applyScreenTexts(gameObject(), kTexts); }

void DisplayDSCAgenda::loadLabels()
{
    bool store = labels.empty();
    for (int row = 1; row <= kRows; ++row) {
        Engine::GameObject* object = screenObject(gameObject(), "LabelItem" + std::to_string(row));
        if (!object)
            continue;
        if (store)
            labels.push_back(object->ref());
        object->setActive(false);
    }
}

void DisplayDSCAgenda::fillAgenda(ItemList const& menuItems)
{
    for (int row = 0; row < kRows; ++row) {
        if (_currentIndex >= static_cast<int>(menuItems.size())) {
            changeTags();
            return;
        }
        if (row < static_cast<int>(labels.size())) {
            auto const& item = menuItems[_currentIndex];
            setLabelText(labels[row], item ? item->name() : std::string());
            setLabelActive(labels[row], true);
        }
        ++_currentIndex;
        ++_tagsOffset;
    }
}

void DisplayDSCAgenda::onMore(ItemList const& menuItems)
{
    int count = static_cast<int>(menuItems.size());
    if (_currentIndex < count) {
        _tagsOffset = 0;
        ++_currentPage;
        for (auto const& row : labels)
            setLabelActive(row, false);
        fillAgenda(menuItems);
        _currentOption = tagNumber(labelMore);
    } else if (_currentIndex == count) {
        // From the last page back to the first, the pointer still on more.
        resetTags();
        _currentIndex = 0;
        _tagsOffset = 0;
        _currentPage = 1;
        for (auto const& row : labels)
            setLabelActive(row, false);
        fillAgenda(menuItems);
        _currentOption = tagNumber(labelMore);
    }
}

bool DisplayDSCAgenda::regularTags() const { return labelExit && labelExit->tag() == "7"; }

void DisplayDSCAgenda::changeTags()
{
    setTag(labelMore, _tagsOffset + 2);
    setTag(labelPrev, _tagsOffset + 3);
    setTag(labelExit, _tagsOffset + 4);
    _numberOfOptions = _tagsOffset + 4;
}

void DisplayDSCAgenda::resetTags()
{
    setTag(labelMore, 5);
    setTag(labelPrev, 6);
    setTag(labelExit, 7);
    _numberOfOptions = kFullPageOptions;
}

void DisplayDSCAgenda::resetCurrentOption()
{
    _currentOption = 1;
    resetTags();
    _currentIndex = 0;
    _tagsOffset = 0;
    _currentPage = 1;
}

}
