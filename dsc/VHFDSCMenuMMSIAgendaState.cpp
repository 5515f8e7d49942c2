/*
 * Shows the address book, opens its entries for editing and writes the result back. ENT on the
 * list turns the page, leaves for the setup menu or calls openEditor(), which records what is
 * being edited and passes the keys to the editing state. When that state has accepted the MMSI,
 * control returns here and ENT runs the entry screen's options: save, go back to the name, or drop
 * the entry. The book can change while a screen is open, so entries are matched by shared pointer
 * and by the text in their row, not by index alone.
 */
#include "dsc/VHFDSCMenuMMSIAgendaState.h"

#include "dsc/DSCMenuSteps.h"
#include "dsc/screens/DSCScreens.h"
#include "dsc/screens/ScreenTexts.h"
#include "radio/screens/DisplayMain.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFStateEvents.h"

#include <algorithm>

namespace Simulation::VHF {

void VHFDSCMenuMMSIAgendaState::MenuDSCClickDown() { DSCMenuSteps::leaveByDSCKey(*_device()); }

void VHFDSCMenuMMSIAgendaState::UpClickDown() { DSCMenuSteps::pointerBack(*_device()); }

void VHFDSCMenuMMSIAgendaState::DownClickDown() { DSCMenuSteps::pointerForward(*_device()); }

void VHFDSCMenuMMSIAgendaState::EntClickDown()
{
    std::string const shown = _device()->display().currentDisplayName();
    if (shown == "DisplayDSCMMSIAgenda")
        analizeDisplayDSCMMSIAgenda();
    else if (shown == "DisplayDSCMMSIAgendaEdit")
        analizeDisplayDSCMMSIAgendaEdit();
}

void VHFDSCMenuMMSIAgendaState::loadAgenda()
{
    VHFDevice& vhf = *_device();
    DisplayDSCMMSIAgenda* list = vhf.screens().displayMMSIAgenda.get();
    if (!list)
        return;
    // Always from the first entry: a page left half-way would otherwise go on where it stopped.
    list->resetCurrentOption();
    list->setInactiveLabels();
    list->fillAgenda(vhf.MMSIAgenda().getAgenda());
}

void VHFDSCMenuMMSIAgendaState::showList()
{
    VHFDevice& vhf = *_device();
    // The order matters: the list is shown, then filled, and the pointer is placed last because
    // loadAgenda() resets the current option.
    vhf.display().show(vhf.screens().displayMMSIAgenda);
    loadAgenda();
    if (vhf.screens().displayMMSIAgenda)
        vhf.display().checkPointer(vhf.screens().displayMMSIAgenda->currentOption());
}

std::shared_ptr<MenuItem> VHFDSCMenuMMSIAgendaState::getSelectedAgendaItem() const
{
    VHFDevice& vhf = *_device();
    DisplayDSCMMSIAgenda* list = vhf.screens().displayMMSIAgenda.get();
    if (!list)
        return nullptr;
    int const index = list->selectedIndex();
    auto const& book = vhf.MMSIAgenda().getAgenda();
    // Covers an index outside the book and an empty slot in it, so the entry can be dereferenced
    // below.
    if (index < 0 || index >= static_cast<int>(book.size()) || !book[static_cast<std::size_t>(index)])
        return nullptr;
    // The book may have changed under the open list (a scenario deletes or adds stations): the entry
    // counts as selected only while its row still shows it.
    auto const& item = book[static_cast<std::size_t>(index)];
    // The labels cover one page, so the book index is reduced to a row on it: if a page had 5
    // rows, index 7 would be row 2.
    int const row = index % DisplayDSCMMSIAgenda::kRows;
    if (row < static_cast<int>(list->MMSILabels.size()) && labelText(list->MMSILabels[static_cast<std::size_t>(row)]) != item->mmsi())
        return nullptr;
    if (row < static_cast<int>(list->nameLabels.size()) && labelText(list->nameLabels[static_cast<std::size_t>(row)]) != item->name())
        return nullptr;
    return item;
}

bool VHFDSCMenuMMSIAgendaState::isItemSelected() const { return getSelectedAgendaItem() != nullptr; }

void VHFDSCMenuMMSIAgendaState::analizeDisplayDSCMMSIAgenda()
{
    VHFDevice& vhf = *_device();
    DisplayDSCMMSIAgenda* list = vhf.screens().displayMMSIAgenda.get();
    if (!list)
        return;
    int const option = list->currentOption();
    // These options are recognised by their labels' tags, not by fixed numbers. An option that
    // matches none of them is taken as an entry row.
    if (option == optionTag(list->labelMore)) {
        list->onMore(vhf.MMSIAgenda().getAgenda());
        vhf.display().checkPointer(list->currentOption());
    } else if (option == optionTag(list->labelAdd)) {
        openEditor(nullptr);
    } else if (option == optionTag(list->labelPrev)) {
        onPrevPageClick(vhf.screens().displaySetup.display());
        vhf.changeState(VHFStateEvents::VHFMENUDSCSETUPEVENT);
    } else if (auto item = getSelectedAgendaItem()) {
        openEditor(item);
    } else {
        // The entry under the pointer is no longer in the book: show the book as it is now.
        showList();
    }
}

void VHFDSCMenuMMSIAgendaState::openEditor(std::shared_ptr<MenuItem> const& item)
{
    VHFDevice& vhf = *_device();
    DisplayDSCMMSIAgendaEdit* editor = vhf.screens().displayMMSIAgendaEdit.get();
    if (!editor)
        return;
    auto const& book = vhf.MMSIAgenda().getAgenda();
    // A null item means a new entry. The flag is needed besides m_editedItem, because the edited
    // entry can vanish from the book, and that must still count as an edit.
    isEdit = item != nullptr;
    m_editedItem = item;
    editIndex = isEdit ? static_cast<int>(std::find(book.begin(), book.end(), item) - book.begin()) : 0;
    if (vhf.screens().displayMMSIAgenda)
        vhf.screens().displayMMSIAgenda->resetCurrentOption();
    editor->resetCurrentOption();
    vhf.display().setDisplay(editor);
    editor->loadDisplay(isEdit, isEdit ? item->name() : std::string(), isEdit ? item->mmsi() : std::string());
    editor->startNameBlink();
    // The fields set above stay in this object while the editing state handles the keys, and are
    // read again when the entry is confirmed.
    vhf.changeState(VHFStateEvents::VHFMENUDSCMMSIAGENDAEDITEVENT);
}

void VHFDSCMenuMMSIAgendaState::editItem()
{
    VHFDevice& vhf = *_device();
    auto& book = vhf.MMSIAgenda().getAgenda();
    // A new object replaces the old one, so whoever still holds the former entry keeps seeing its
    // former name and MMSI.
    auto keyed = std::make_shared<MenuItem>(vhf.screens().displayMMSIAgendaEdit->getItem());
    // The entry edited is found again by identity: entries added or deleted meanwhile move it, and
    // when it is gone the keyed entry is kept rather than lost.
    auto edited = m_editedItem.lock();
    // lock() gives null once the old entry has been destroyed, which is treated the same as an
    // entry no longer in the book.
    auto at = edited ? std::find(book.begin(), book.end(), edited) : book.end();
    if (at == book.end()) {
        book.push_back(keyed);
        editIndex = static_cast<int>(book.size()) - 1;
        return;
    }
    editIndex = static_cast<int>(at - book.begin());
    *at = keyed;
}

void VHFDSCMenuMMSIAgendaState::addItem()
{
    VHFDevice& vhf = *_device();
    vhf.MMSIAgenda().addItem(std::make_shared<MenuItem>(vhf.screens().displayMMSIAgendaEdit->getItem()));
}

void VHFDSCMenuMMSIAgendaState::analizeDisplayDSCMMSIAgendaEdit()
{
    VHFDevice& vhf = *_device();
    DisplayDSCMMSIAgendaEdit* editor = vhf.screens().displayMMSIAgendaEdit.get();
    // ENT acts on the entry screen only once its options are up (the MMSI accepted).
    if (!editor || !isLabelActive(editor->labelConfirm))
        return;
    switch (editor->currentOption()) {
    case 1:
        // Chosen by how the editor was opened, not by whether the entry still exists; editItem()
        // deals with one that has gone.
        if (isEdit)
            editItem();
        else
            addItem();
        // Cleared only after editItem(), which needs it to find the entry to replace.
        m_editedItem.reset();
        editor->hidelabels();
        editor->resetCurrentOption();
        showList();
        break;
    case 2:
        editor->hidelabels();
        // isEdit and m_editedItem are kept on the way back to the name, so a later confirm still
        // replaces the same entry.
        editor->isEditingName = true;
        // The cursor goes just behind the name, but not past the last position: with a length of
        // 10, a name of 4 characters gives 4 and a full one gives 9.
        editor->stringPointer = std::min(editor->trimmedNameLength(), DisplayDSCMMSIAgendaEdit::kNameLength - 1);
        editor->startNameBlink();
        vhf.changeState(VHFStateEvents::VHFMENUDSCMMSIAGENDAEDITEVENT);
        break;
    case 3:
        // The keyed text has not reached the book at this point, so dropping the link to the entry
        // is enough to abandon the edit.
        m_editedItem.reset();
        editor->hidelabels();
        showList();
        break;
    default:
        break;
    }
}

void VHFDSCMenuMMSIAgendaState::ClrClick()
{
    VHFDevice& vhf = *_device();
    // Only the list deletes: on the entry screen CLR belongs to the keying.
    if (!vhf.display().isCurrentDisplay(vhf.screens().displayMMSIAgenda.display()))
        return;
    DisplayDSCMMSIAgenda* list = vhf.screens().displayMMSIAgenda.get();
    int const index = list->selectedIndex();
    if (index < 0)
        return;
    auto item = getSelectedAgendaItem();
    // CLR deletes only an entry that its row still shows. If the book has changed underneath, the
    // list is redrawn and nothing is erased.
    if (!item) {
        showList();
        return;
    }
    auto& book = vhf.MMSIAgenda().getAgenda();
    // Searched by pointer, so of two entries with the same name and MMSI the selected one is
    // removed.
    auto at = std::find(book.begin(), book.end(), item);
    if (at == book.end())
        return;
    book.erase(at);
    // The index was read before erase() and names the place the entry had. The list is refilled
    // from the shortened book before the pointer is placed.
    list->resetVariables(index);
    list->reFillAgenda(book);
    vhf.display().checkPointer(list->currentOption());
}

void VHFDSCMenuMMSIAgendaState::onPrevPageClick(Display* previousPage) { DSCMenuSteps::toPreviousScreen(*_device(), previousPage); }

}
