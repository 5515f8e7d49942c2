// The bench's script commands for the radio, in this order:
//   usages and checks          the usage texts, isMMSI
//   logs and keying            radioLog, keyInBookEntry (the address-book entry keyed through the keys)
//   the commands               callComposer, then one function a command, in the order
//                              addRadioCommands adds them below
//                              (transmit, show, more, posrequest, distresswait, book, callwait,
//                              traffichook, manualposhook, posedit, keyin, gps, hooks, dscsetup,
//                              distresscancel, logentry, logclear, call)
//   addRadioCommands           the table of names, usages and functions

#include "radio/bench/RadioScriptCommands.h"

#include "dsc/VHFDSCMenuTxState.h"
#include "dsc/VHFDSCSendingCancelDistressState.h"
#include "dsc/VHFWaitingACKState.h"
#include "dsc/bench/DSCCallScript.h"
#include "dsc/screens/DSCScreens.h"
#include "engine/core/Runtime.h"
#include "engine/core/TextParsing.h"
#include "engine/script/ScriptDriver.h"
#include "radio/bench/RadioBenchController.h"
#include "radio/bench/RadioTransmitter.h"
#include "radio/model/Constants.h"
#include "radio/model/DistressMessage.h"
#include "radio/screens/DisplayMain.h"
#include "radio/screens/DisplayMainFixed.h"
#include "radio/states/VHFBaseState.h"
#include "radio/unit/VHFDevice.h"
#include "radio/unit/VHFScreenSlots.h"
#include "radio/unit/VHFStateEvents.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>

namespace Simulation::VHF {

namespace {
    constexpr char const* kShowUsage = "usage: show SCREEN [CLASS] [to=MMSI|group:MMSI|all] [category=NAME] [channel=N|none] ...";
    constexpr char const* kBookUsage = "usage: book MMSI NAME";
    constexpr char const* kCallWaitUsage = "usage: callwait [CLASS] to=MMSI [category=NAME] [channel=N|none]";
    constexpr char const* kLogEntryUsage = "usage: logentry tx|rx|txdistress|rxdistress CLASS FROM [key=value ...]";
    constexpr char const* kUsage = "usage: transmit voice|dsc STATION DISTANCE_NM POWER_DBM FREQ_HZ HEIGHT_M [CHUNKS]";

    // A DSC call's issuer is a ship or coast station's MMSI: nine digits.
    bool isMMSI(std::string const& text)
    {
        return text.size() == 9 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    }
}

namespace {
    // One of the radio's four logs by its script name.
    std::vector<VHFMessageContainer>* radioLog(VHFDevice& radio, std::string const& name)
    {
        if (name == "tx")
            return &radio.logs().txMemoryOthersMessages;
        if (name == "rx")
            return &radio.logs().rxMemoryOthersMessages;
        if (name == "txdistress")
            return &radio.logs().txMemoryDistressMessages;
        if (name == "rxdistress")
            return &radio.logs().rxMemoryDistressMessages;
        return nullptr;
    }

    // Keys characters into the address-book entry screen through the radio's own keys: for each, UP
    // or DOWN (the shorter way round) until it stands under the cursor, then SCAN to the next place.
    void keyInBookEntry(Engine::ScriptDriver::Context& ctx, VHFDevice& radio)
    {
        auto& editor = *radio.screens().displayMMSIAgendaEdit;
        std::string wanted;
        for (auto const& arg : ctx.args)
            wanted += arg;
        int keyed = 0;
        for (char c : wanted) {
            char const target = c == '_' ? ' ' : c;
            auto current = [&] {
                if (editor.isEditingName)
                    return editor.getLastWord();
                std::string digits = editor.getMMSI();
                auto at = static_cast<std::size_t>(editor.stringPointer);
                return at < digits.size() ? std::string(1, digits[at]) : std::string();
            };
            std::string const table = editor.isEditingName ? editor.alphaNumericValues : std::string("0123456789");
            auto to = table.find(target);
            if (to == std::string::npos)
                throw Engine::ScriptError(std::string("keyin: the character '") + c + "' cannot be keyed in the " + (editor.isEditingName ? "name" : "MMSI"));
            auto from = current().size() == 1 ? table.find(current()[0]) : std::string::npos;
            bool const up = from == std::string::npos || (to + table.size() - from) % table.size() <= table.size() / 2;
            for (std::size_t step = 0; current() != std::string(1, target); ++step) {
                if (step > table.size())
                    throw Engine::ScriptError(std::string("keyin: the character '") + c + "' cannot be keyed");
                if (up) {
                    radio.keyDown(VHFButtonIDEnum::UP);
                    radio.keyUp(VHFButtonIDEnum::UP);
                } else {
                    radio.keyDown(VHFButtonIDEnum::DOWN);
                    radio.keyUp(VHFButtonIDEnum::DOWN);
                }
            }
            radio.keyDown(VHFButtonIDEnum::SCAN);
            radio.keyUp(VHFButtonIDEnum::SCAN);
            ++keyed;
        }
        ctx.out << "keyed " << keyed << ": name [" << editor.getName() << "] mmsi " << editor.getMMSI() << ", cursor at " << editor.stringPointer << '\n';
    }
}

namespace {

    // The radio's call composer, which owns the list of names the address-book pick list pages through.
    VHFDSCMenuTxState& callComposer(VHFDevice& radio, std::string const& command)
    {
        auto* composer = dynamic_cast<VHFDSCMenuTxState*>(radio.getState(VHFStateEvents::VHFMENUDSCTXEVENT));
        if (!composer)
            throw Engine::ScriptError(command + ": the radio has no call composer");
        return *composer;
    }

    void transmitCommand(Engine::ScriptDriver::Context& ctx)
    {
        auto const& args = ctx.args;
        if (args.size() < 6 || args.size() > 7 || (args[0] != "voice" && args[0] != "dsc") || (args[0] == "dsc" && args.size() == 7))
            throw Engine::ScriptError(kUsage);
        if (args[0] == "dsc" && !isMMSI(args[1]))
            throw Engine::ScriptError("transmit: a DSC call's STATION is the caller's MMSI, nine digits, not '" + args[1] + "'");
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio)
            throw Engine::ScriptError("transmit: no radio in the scene");

        RadioTransmitter::Station station;
        station.id = args[1];
        using Engine::ScriptDriver;
        station.distanceNM = ScriptDriver::number(args[2], 0, 10800, "transmit: DISTANCE_NM");
        station.powerDbm = static_cast<float>(ScriptDriver::number(args[3], -200, 100, "transmit: POWER_DBM"));
        // Read as a whole number, so 1.568e8 is refused as it would be anywhere else a whole number is meant.
        station.frequencyHz = static_cast<std::int32_t>(ScriptDriver::wholeNumber(args[4], 1, std::numeric_limits<std::int32_t>::max(), "transmit: FREQ_HZ"));
        station.antennaHeight = static_cast<float>(ScriptDriver::number(args[5], 0, 10000, "transmit: HEIGHT_M"));

        auto* transmitter = radio->gameObject().getComponent<RadioTransmitter>();
        if (!transmitter) {
            transmitter = &radio->gameObject().addComponent<RadioTransmitter>();
            transmitter->radio = radio->refAs<VHFDevice>();
        }
        if (args[0] == "voice") {
            int chunks = args.size() == 7 ? static_cast<int>(ScriptDriver::wholeNumber(args[6], 1, 100000, "transmit: CHUNKS")) : 1;
            ctx.out << "voice from " << station.id << ": " << chunks << (chunks == 1 ? " chunk" : " chunks") << '\n';
            transmitter->transmitVoice(std::move(station), chunks);
        } else {
            bool filed = transmitter->transmitDSC(station);
            ctx.out << "DSC call from " << station.id << (filed ? " received" : " not received") << '\n';
        }
    }

    // Shows a DSC screen as the state that owns it would, prepared for a call being composed, so a
    // screen can be tried before (or apart from) the keys that lead to it.
    void showCommand(Engine::ScriptDriver::Context& ctx)
    {
        if (ctx.args.empty())
            throw Engine::ScriptError(kShowUsage);
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio || !radio->channels().currentChannelsTable())
            throw Engine::ScriptError("show: no radio set up in the scene");
        VHFBaseState* state = radio->currentVHFState();
        if (!state || !state->isActiveState())
            throw Engine::ScriptError("show: the radio is off");
        Display* screen = nullptr;
        forEachVHFDSCScreenSlot([&](char const*, char const* objectName, auto member) {
            if (ctx.args[0] == objectName)
                screen = (radio->screens().*member).display();
        });
        if (!screen)
            throw Engine::ScriptError("show: no DSC screen " + ctx.args[0]);
        // The call being composed: from the own MMSI, with the keys of the call command.
        bool classGiven = ctx.args.size() > 1 && ctx.args[1].find('=') == std::string::npos;
        std::vector<std::string> callArgs { classGiven ? ctx.args[1] : std::string("DSCMessage"), radio->mmsi() };
        callArgs.insert(callArgs.end(), ctx.args.begin() + (classGiven ? 2 : 1), ctx.args.end());
        auto message = DSCCallScript::parse(callArgs, radio->mmsi(), *radio->channels().currentChannelsTable());
        std::string name = VHFDeviceDSC::findName(radio->MMSIAgenda().getAgenda(), message->addressee().addressee());

        radio->display().resetAllDisplays();
        radio->display().setDisplay(screen);
        if (radio->screens().displayMainFixed)
            radio->screens().displayMainFixed->hideChannelLabels();
        if (screen == radio->screens().displayTrafficFreq.display()) {
            radio->dsc().setAuxTable(message);
            radio->screens().displayTrafficFreq->loadLabels();
            radio->screens().displayTrafficFreq->fillChannels(radio->channels().auxTable);
        } else if (screen == radio->screens().displayAgenda.display()) {
            // The names the composer offers for this call: the groups for a group call, the other
            // stations for any other call; more pages through the same list.
            auto& composer = callComposer(*radio, "show");
            bool const group = message->addressee().addresseeType() == DSCMessages::Addressees::AddresseeType::GROUP;
            radio->screens().displayAgenda->loadLabels();
            radio->screens().displayAgenda->fillAgenda(group ? composer.getGroupItems() : composer.getIndividualItems());
        } else if (screen == radio->screens().displayCall.display()) {
            radio->screens().displayCall->loadCallInfo(message, name);
        } else if (screen == radio->screens().displayDissRelayCall.display()) {
            radio->screens().displayDissRelayCall->loadDissRelayCallInfo(message, name);
        } else if (screen == radio->screens().displayDistressCall.display()) {
            radio->screens().displayDistressCall->loadDistressCallInfo(message);
        } else if (screen == radio->screens().displayMMSI.display()) {
            radio->screens().displayMMSI->setMMSILabel(message->addressee().addressee());
            // The manual-entry line was picked: digit entry starts under the ninth digit.
            if (message->addressee().addressee() == "999999999") {
                radio->screens().displayMMSI->hideLabels();
                radio->screens().displayMMSI->setBlinkPointer();
            }
        }
        radio->display().checkPointer(screen->currentOption());
        ctx.out << "showing " << ctx.args[0] << '\n';
    }

    // The option more of the pick list shown: its next page, as the composer turns it.
    void moreCommand(Engine::ScriptDriver::Context& ctx)
    {
        if (!ctx.args.empty())
            throw Engine::ScriptError("usage: more");
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio)
            throw Engine::ScriptError("more: no radio in the scene");
        if (radio->display().isCurrentDisplay(radio->screens().displayTrafficFreq.display()))
            radio->screens().displayTrafficFreq->onMore(radio->channels().auxTable);
        else if (radio->display().isCurrentDisplay(radio->screens().displayAgenda.display()))
            radio->screens().displayAgenda->onMore(callComposer(*radio, "more").currentAgendaItemsList);
        else
            throw Engine::ScriptError("more: no pick list is shown");
        radio->display().checkPointer(radio->display().currentDisplay->currentOption());
        ctx.out << "more: option " << radio->display().currentDisplay->currentOption() << " of " << radio->display().currentDisplay->numberOfOptions() << '\n';
    }

    // How the radio answers position requests, as its setup would set it.
    void posRequestCommand(Engine::ScriptDriver::Context& ctx)
    {
        if (ctx.args.size() != 1)
            throw Engine::ScriptError("usage: posrequest off|manual|auto");
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio)
            throw Engine::ScriptError("posrequest: no radio in the scene");
        auto const& mode = ctx.args[0];
        if (mode == "off")
            radio->dsc().posRequestMode(Constants::POS_REQUEST_OFF);
        else if (mode == "manual")
            radio->dsc().posRequestMode(Constants::POS_REQUEST_MANUAL);
        else if (mode == "auto")
            radio->dsc().posRequestMode(Constants::POS_REQUEST_AUTO);
        else
            throw Engine::ScriptError("usage: posrequest off|manual|auto");
        ctx.out << "position requests: " << mode << '\n';
    }

    // Puts the radio into the wait for the acknowledgement of a distress alert from the own MMSI to all
    // ships, with the distress circuit running, as a scenario's distress action does.
    void distressWaitCommand(Engine::ScriptDriver::Context& ctx)
    {
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio || !radio->channels().currentChannelsTable())
            throw Engine::ScriptError("distresswait: no radio set up in the scene");
        VHFBaseState* state = radio->currentVHFState();
        if (!state || !state->isActiveState())
            throw Engine::ScriptError("distresswait: the radio is off");
        std::vector<std::string> args { "DistressMessage", radio->mmsi(), "to=all" };
        args.insert(args.end(), ctx.args.begin(), ctx.args.end());
        auto alert = DSCCallScript::parse(args, radio->mmsi(), *radio->channels().currentChannelsTable());
        radio->changeState(VHFStateEvents::VHFWAITINGACKEVENT);
        auto* waiting = radio->currentState();
        if (!waiting || waiting->className() != "VHFWaitingACKState")
            throw Engine::ScriptError("distresswait: the radio has no acknowledgement wait");
        static_cast<VHFWaitingACKState*>(waiting)->isAckDistress = true;
        static_cast<VHFWaitingACKState*>(waiting)->distressMessage = alert;
        radio->logs().txMemoryDistressMessages.emplace_back(alert);
        radio->dsc().startDistressCircuit();
        ctx.out << "waiting for the acknowledgement of a distress alert\n";
    }

    // An entry of the radio's address book, as the trainee's own book would hold it.
    void bookCommand(Engine::ScriptDriver::Context& ctx)
    {
        if (ctx.args.size() < 2 || !isMMSI(ctx.args[0]))
            throw Engine::ScriptError(kBookUsage);
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio || !radio->channels().currentChannelsTable())
            throw Engine::ScriptError("book: no radio set up in the scene");
        std::string name = ctx.args[1];
        for (std::size_t i = 2; i < ctx.args.size(); ++i)
            name += " " + ctx.args[i];
        radio->addElementToAgenda(name, ctx.args[0]);
        ctx.out << "book: " << ctx.args[0] << " " << name << " (" << radio->MMSIAgenda().getAgenda().back()->type() << ")\n";
    }

    // Puts the radio into the wait for the acknowledgement of an individual (or test) call it has just
    // sent, as sending does: the call filed as sent, the waiting banner on the main screen.
    void callWaitCommand(Engine::ScriptDriver::Context& ctx)
    {
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio || !radio->channels().currentChannelsTable())
            throw Engine::ScriptError("callwait: no radio set up in the scene");
        VHFBaseState* state = radio->currentVHFState();
        if (!state || !state->isActiveState())
            throw Engine::ScriptError("callwait: the radio is off");
        bool classGiven = !ctx.args.empty() && ctx.args[0].find('=') == std::string::npos;
        std::vector<std::string> args { classGiven ? ctx.args[0] : std::string("DSCMessage"), radio->mmsi() };
        args.insert(args.end(), ctx.args.begin() + (classGiven ? 1 : 0), ctx.args.end());
        auto sentCall = DSCCallScript::parse(args, radio->mmsi(), *radio->channels().currentChannelsTable());
        if (sentCall->addressee().addressee() == radio->mmsi())
            throw Engine::ScriptError("callwait: give the station called with to=MMSI");
        radio->logs().txMemoryOthersMessages.emplace_back(sentCall);
        radio->changeState(VHFStateEvents::VHFWAITINGACKEVENT);
        auto* waiting = radio->currentState();
        if (!waiting || waiting->className() != "VHFWaitingACKState")
            throw Engine::ScriptError("callwait: the radio has no acknowledgement wait");
        auto& wait = *static_cast<VHFWaitingACKState*>(waiting);
        wait.isAckDistress = false;
        wait.distressMessage = nullptr;
        wait.DSCMessage = sentCall;
        if (radio->screens().displayMain)
            radio->screens().displayMain->showWaitingIndiv(sentCall);
        ctx.out << "waiting for the acknowledgement of a call to " << sentCall->addressee().addressee() << '\n';
    }

    // Reports the trainee's traffic choices on received calls, as a scenario's traffic condition hears
    // them.
    void trafficHookCommand(Engine::ScriptDriver::Context& ctx)
    {
        if (!ctx.args.empty())
            throw Engine::ScriptError("usage: traffichook");
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio)
            throw Engine::ScriptError("traffichook: no radio in the scene");
        std::ostream* out = &ctx.out;
        radio->trafficConditionDLG = [out](bool selected) { *out << "traffic choice: " << (selected ? "true" : "false") << '\n'; };
        ctx.out << "traffic choices reported\n";
    }

    // Reports each hand-keyed distress position, as a scenario's manual-position condition hears it.
    void manualPosHookCommand(Engine::ScriptDriver::Context& ctx)
    {
        if (!ctx.args.empty())
            throw Engine::ScriptError("usage: manualposhook");
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio)
            throw Engine::ScriptError("manualposhook: no radio in the scene");
        std::ostream* out = &ctx.out;
        radio->distressManualPosDLG = [out](bool done) { *out << "manual distress position: " << (done ? "true" : "false") << '\n'; };
        ctx.out << "manual distress positions reported\n";
    }

    // The manual position and time entry opened as the setup menu opens it: the screen loaded with
    // the radio's current position/time record, keying from the first latitude digit.
    void posEditCommand(Engine::ScriptDriver::Context& ctx)
    {
        if (!ctx.args.empty())
            throw Engine::ScriptError("usage: posedit");
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio || !radio->screens().displayPosTimeEdit)
            throw Engine::ScriptError("posedit: no radio set up in the scene");
        VHFBaseState* state = radio->currentVHFState();
        if (!state || !state->isActiveState())
            throw Engine::ScriptError("posedit: the radio is off");
        radio->display().resetAllDisplays();
        radio->display().show(radio->screens().displayPosTimeEdit);
        if (radio->screens().displayMainFixed)
            radio->screens().displayMainFixed->hideChannelLabels();
        radio->screens().displayPosTimeEdit->loadDisplay(radio->currentPosTimeData());
        radio->changeState(VHFStateEvents::VHFMENUDSCPOSTIMEEDITEVENT);
        ctx.out << "keying the manual position and time\n";
    }

    // Keys characters into the position/time screen shown, through the radio's own keys: for each
    // character UP until it stands under the cursor, then ENT. Stops at the first refused field.
    void keyInCommand(Engine::ScriptDriver::Context& ctx)
    {
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio)
            throw Engine::ScriptError("keyin: no radio in the scene");
        if (radio->display().isCurrentDisplay(radio->screens().displayMMSIAgendaEdit.display())) {
            keyInBookEntry(ctx, *radio);
            return;
        }
        DisplayDSCPosTimeEntry* screen = nullptr;
        if (radio->display().isCurrentDisplay(radio->screens().displayPosTime.display()))
            screen = radio->screens().displayPosTime.get();
        else if (radio->display().isCurrentDisplay(radio->screens().displayPosTimeEdit.display()))
            screen = radio->screens().displayPosTimeEdit.get();
        if (!screen)
            throw Engine::ScriptError("keyin: no position/time screen is shown");
        std::string wanted;
        for (auto const& arg : ctx.args)
            wanted += arg;
        int accepted = 0;
        for (char c : wanted) {
            int const at = screen->currentLabelsIndex;
            if (at >= DisplayDSCPosTimeEntry::kEntryComplete)
                throw Engine::ScriptError("keyin: keying is already complete");
            auto current = [&] {
                std::string text = labelText(screen->fieldAt(at));
                std::size_t i = static_cast<std::size_t>(at - DisplayDSCPosTimeEntry::fieldStart(at));
                return i < text.size() ? text[i] : '?';
            };
            for (int step = 0; current() != c; ++step) {
                if (step > 10)
                    throw Engine::ScriptError(std::string("keyin: the character ") + c + " cannot be keyed at position " + std::to_string(at));
                radio->keyDown(VHFButtonIDEnum::UP);
                radio->keyUp(VHFButtonIDEnum::UP);
            }
            radio->keyDown(VHFButtonIDEnum::ENT);
            radio->keyUp(VHFButtonIDEnum::ENT);
            if (screen->currentLabelsIndex <= at && screen->currentLabelsIndex < DisplayDSCPosTimeEntry::kEntryComplete) {
                ctx.out << "keyed " << accepted + 1 << ": refused at position " << at << ", cursor at " << screen->currentLabelsIndex << '\n';
                return;
            }
            if (!radio->display().isCurrentDisplay(screen))
                break;
            ++accepted;
        }
        ctx.out << "keyed " << accepted << '\n';
    }

    // The plotter feeding the radio a fix (on) or switched off (off: its record reset, position and
    // time unknown, the last time value kept).
    void gpsCommand(Engine::ScriptDriver::Context& ctx)
    {
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio)
            throw Engine::ScriptError("gps: no radio in the scene");
        if (ctx.args.size() == 1 && ctx.args[0] == "off") {
            radio->GPSResetValues();
            radio->GPSState(false);
            ctx.out << "plotter off\n";
            return;
        }
        if (ctx.args.empty() || ctx.args[0] != "on")
            throw Engine::ScriptError("usage: gps on lat=DEG lon=DEG utc=HH:mm | gps off");
        std::vector<std::string> args { "DistressMessage", radio->mmsi(), "to=all" };
        args.insert(args.end(), ctx.args.begin() + 1, ctx.args.end());
        auto fix = DSCCallScript::parse(args, radio->mmsi(), *radio->channels().currentChannelsTable());
        auto const* alert = static_cast<DSCMessages::DistressMessage const*>(fix.get());
        std::string_view const utc = alert->distressTime();
        std::optional<int> const hour = utc.size() == 5 ? Engine::parseInt(utc.substr(0, 2)) : std::nullopt;
        std::optional<int> const minute = utc.size() == 5 ? Engine::parseInt(utc.substr(3, 2)) : std::nullopt;
        if (!alert->distressPosition() || !hour || !minute)
            throw Engine::ScriptError("usage: gps on lat=DEG lon=DEG utc=HH:mm | gps off");
        radio->GPSState(true);
        radio->GPSUpdatePosition(alert->distressPosition()->latitude(), alert->distressPosition()->longitude());
        Engine::DateTime time { 2026, 6, 15 };
        time.hour = *hour;
        time.minute = *minute;
        radio->GPSUpdateDateTime(time);
        ctx.out << "plotter on\n";
    }

    // Sets the radio's test and cancel hooks as a scenario would; `inspect RadioBench` lists their reports.
    void hooksCommand(Engine::ScriptDriver::Context& ctx)
    {
        auto* bench = ctx.runtime.findObjectOfType<RadioBenchController>();
        if (!bench || !bench->radio)
            throw Engine::ScriptError("hooks: no radio bench in the scene");
        bench->watchHooks();
        ctx.out << "hooks watched\n";
    }

    // Opens the DSC setup menu as the DSC menu's setup option does.
    void dscSetupCommand(Engine::ScriptDriver::Context& ctx)
    {
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio || !radio->channels().currentChannelsTable())
            throw Engine::ScriptError("dscsetup: no radio set up in the scene");
        VHFBaseState* state = radio->currentVHFState();
        if (!state || !state->isActiveState())
            throw Engine::ScriptError("dscsetup: the radio is off");
        radio->display().resetAllDisplays();
        radio->display().show(radio->screens().displaySetup);
        if (radio->screens().displayMainFixed)
            radio->screens().displayMainFixed->hideChannelLabels();
        radio->changeState(VHFStateEvents::VHFMENUDSCSETUPEVENT);
        ctx.out << "DSC setup\n";
    }

    // Cancels the distress alert being waited for, as the wait's cancel question does when the
    // trainee confirms it: the sending pause starts and the cancel state is given the alert.
    void distressCancelCommand(Engine::ScriptDriver::Context& ctx)
    {
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio)
            throw Engine::ScriptError("distresscancel: no radio in the scene");
        auto* waiting = radio->currentState();
        if (!waiting || waiting->className() != "VHFWaitingACKState")
            throw Engine::ScriptError("distresscancel: the radio is not waiting for a distress acknowledgement");
        auto alert = static_cast<VHFWaitingACKState*>(waiting)->distressMessage;
        if (!alert)
            throw Engine::ScriptError("distresscancel: no distress alert is waiting");
        radio->display().show(radio->screens().displayTransmittingCancel);
        radio->changeState(VHFStateEvents::VHFCANCELDISTRESSEVENT);
        auto* cancel = radio->currentState();
        if (!cancel || cancel->className() != "VHFDSCSendingCancelDistressState")
            throw Engine::ScriptError("distresscancel: the radio has no distress cancel");
        static_cast<VHFDSCSendingCancelDistressState*>(cancel)->distressMessage = std::dynamic_pointer_cast<DSCMessages::DistressMessage>(alert);
        ctx.out << "cancelling the distress alert\n";
    }

    // Files a call in one of the radio's logs as a new unread entry, as a scenario's log actions do:
    // tx and rx the other calls, txdistress and rxdistress the distress lists.
    void logEntryCommand(Engine::ScriptDriver::Context& ctx)
    {
        if (ctx.args.size() < 3)
            throw Engine::ScriptError(kLogEntryUsage);
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio || !radio->channels().currentChannelsTable())
            throw Engine::ScriptError("logentry: no radio set up in the scene");
        auto* log = radioLog(*radio, ctx.args[0]);
        if (!log)
            throw Engine::ScriptError(kLogEntryUsage);
        std::vector<std::string> args(ctx.args.begin() + 1, ctx.args.end());
        auto message = DSCCallScript::parse(args, radio->mmsi(), *radio->channels().currentChannelsTable());
        log->emplace_back(message);
        ctx.out << "logged " << message->className() << " in " << ctx.args[0] << ": " << log->size() << '\n';
    }

    // Empties the radio's sent (tx) or received (rx) logs, as a scenario's clear actions do.
    void logClearCommand(Engine::ScriptDriver::Context& ctx)
    {
        if (ctx.args.size() != 1 || (ctx.args[0] != "tx" && ctx.args[0] != "rx"))
            throw Engine::ScriptError("usage: logclear tx|rx");
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio)
            throw Engine::ScriptError("logclear: no radio in the scene");
        if (ctx.args[0] == "tx") {
            radio->logs().txMemoryOthersMessages.clear();
            radio->logs().txMemoryDistressMessages.clear();
        } else {
            radio->logs().rxMemoryOthersMessages.clear();
            radio->logs().rxMemoryDistressMessages.clear();
        }
        ctx.out << "cleared the " << (ctx.args[0] == "tx" ? "sent" : "received") << " logs\n";
    }

    // A received DSC call handed to the radio as its receiver would: only a radio that is on hears it.
    void callCommand(Engine::ScriptDriver::Context& ctx)
    {
        VHFDevice* radio = ctx.runtime.findObjectOfType<VHFDevice>();
        if (!radio)
            throw Engine::ScriptError("call: no radio in the scene");
        if (!radio->channels().currentChannelsTable())
            throw Engine::ScriptError("call: the radio is not set up");
        auto message = DSCCallScript::parse(ctx.args, radio->mmsi(), *radio->channels().currentChannelsTable());
        std::string heading = "DSC " + std::string(message->className()) + " from " + message->mmsiEmitter();
        VHFBaseState* state = radio->currentVHFState();
        if (!state || !state->isActiveState()) {
            ctx.out << heading << ": not heard, the radio is off\n";
            return;
        }
        auto filed = [radio] { return radio->logs().rxMemoryOthersMessages.size() + radio->logs().rxMemoryDistressMessages.size(); };
        auto before = filed();
        radio->dsc().onDSCMessageRx(message);
        ctx.out << heading << (filed() > before ? ": filed" : ": dropped") << '\n';
    }

}

void addRadioCommands(Engine::ScriptDriver& driver)
{
    driver.addCommand("transmit", kUsage, transmitCommand);
    driver.addCommand("show", kShowUsage, showCommand);
    driver.addCommand("more", "usage: more", moreCommand);
    driver.addCommand("posrequest", "usage: posrequest off|manual|auto", posRequestCommand);
    driver.addCommand("distresswait", "usage: distresswait [nature=NAME] [lat=DEG lon=DEG] [utc=HH:mm]", distressWaitCommand);
    driver.addCommand("book", kBookUsage, bookCommand);
    driver.addCommand("callwait", kCallWaitUsage, callWaitCommand);
    driver.addCommand("traffichook", "usage: traffichook", trafficHookCommand);
    driver.addCommand("manualposhook", "usage: manualposhook", manualPosHookCommand);
    driver.addCommand("posedit", "usage: posedit", posEditCommand);
    driver.addCommand("keyin", "usage: keyin CHARACTERS (digits, n s e w; spaces ignored; on the address-book entry screen _ for a blank)", keyInCommand);
    driver.addCommand("gps", "usage: gps on lat=DEG lon=DEG utc=HH:mm | gps off", gpsCommand);
    driver.addCommand("hooks", "usage: hooks", hooksCommand);
    driver.addCommand("dscsetup", "usage: dscsetup", dscSetupCommand);
    driver.addCommand("distresscancel", "usage: distresscancel", distressCancelCommand);
    driver.addCommand("logentry", kLogEntryUsage, logEntryCommand);
    driver.addCommand("logclear", "usage: logclear tx|rx", logClearCommand);
    driver.addCommand("call", DSCCallScript::kUsage, callCommand);
}

}
