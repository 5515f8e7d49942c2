/*
 * Tells a type registry how scenario documents spell the radio's data, the conditions, the actions
 * and the scenario that holds them: for each type its name, its base and the members a document
 * may set. registerScenarioTypes fills a registry in four parts, from plain radio values up to
 * Scenario, and scenarioTypes keeps one registry filled this way for the whole program. Within
 * each part a base is added before the types derived from it. Nothing here reads a document or
 * runs a step.
 */
#include "scenario/ScenarioTypes.h"

#include "radio/model/ACKDSCMessage.h"
#include "radio/model/ACKDistressMessage.h"
#include "radio/model/Addressee.h"
#include "radio/model/DSCMessage.h"
#include "radio/model/Decimal.h"
#include "radio/model/DistressCancelMessage.h"
#include "radio/model/DistressMessage.h"
#include "radio/model/MenuItem.h"
#include "radio/model/Position.h"
#include "radio/model/TestMessage.h"
#include "radio/model/VHFChannel.h"
#include "radio/model/VHFDSCTransmission.h"
#include "scenario/Action.h"
#include "scenario/ApprovalCondition.h"
#include "scenario/NPCDialog.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioStep.h"
#include "scenario/actions/ActionWait.h"
#include "scenario/actions/AddContainer.h"
#include "scenario/actions/ApprovalAction.h"
#include "scenario/actions/ClearRxMemory.h"
#include "scenario/actions/ClearScene.h"
#include "scenario/actions/ClearTaggedChannelsList.h"
#include "scenario/actions/ClearTxMemory.h"
#include "scenario/actions/CloseStartWindow.h"
#include "scenario/actions/DeleteAgendaItem.h"
#include "scenario/actions/DeviceAction.h"
#include "scenario/actions/DisableWheel.h"
#include "scenario/actions/EvaluateOption.h"
#include "scenario/actions/GPSAction.h"
#include "scenario/actions/ResetNavigation.h"
#include "scenario/actions/SceneAction.h"
#include "scenario/actions/SetAgendaItem.h"
#include "scenario/actions/SetCameraPosition.h"
#include "scenario/actions/SetChannel.h"
#include "scenario/actions/SetDualWatchChannel.h"
#include "scenario/actions/SetDualWatchState.h"
#include "scenario/actions/SetGPSBrokeState.h"
#include "scenario/actions/SetGPSDimmerLevel.h"
#include "scenario/actions/SetGPSPowerState.h"
#include "scenario/actions/SetNavigationStatus.h"
#include "scenario/actions/SetPlayerPosition.h"
#include "scenario/actions/SetRxMessage.h"
#include "scenario/actions/SetSQLLevel.h"
#include "scenario/actions/SetSQLNullLevel.h"
#include "scenario/actions/SetSkyBox.h"
#include "scenario/actions/SetTxMessage.h"
#include "scenario/actions/SetVHFDimmerLevel.h"
#include "scenario/actions/SetVHFPowerState.h"
#include "scenario/actions/SetVolumeLevel.h"
#include "scenario/actions/SetWaterTrails.h"
#include "scenario/actions/ShowQuestion.h"
#include "scenario/actions/ShowTxLabel.h"
#include "scenario/actions/TransmitComunication.h"
#include "scenario/actions/TransmitDSCMessage.h"
#include "scenario/actions/TurnOffVHFAlarm.h"
#include "scenario/actions/VHFAction.h"
#include "scenario/actions/WaitingDistressACK.h"
#include "scenario/conditions/AgendaItemCondition.h"
#include "scenario/conditions/ButtonStartPressedCondition.h"
#include "scenario/conditions/CurrentChannelCondition.h"
#include "scenario/conditions/DSCMessageSentCondition.h"
#include "scenario/conditions/DeviceApprovalCondition.h"
#include "scenario/conditions/DistressCancelCondition.h"
#include "scenario/conditions/DistressMessageSentCondition.h"
#include "scenario/conditions/DistressMessageSentManualPosCondition.h"
#include "scenario/conditions/DualWatchChannelCondition.h"
#include "scenario/conditions/DualWatchStateCondition.h"
#include "scenario/conditions/FinishedCommunicationCondition.h"
#include "scenario/conditions/FullPowerCondition.h"
#include "scenario/conditions/GPSApprovalCondition.h"
#include "scenario/conditions/GPSDimmerLevelCondition.h"
#include "scenario/conditions/GPSStateCondition.h"
#include "scenario/conditions/InternalTestCondition.h"
#include "scenario/conditions/ManualPosHUDCondition.h"
#include "scenario/conditions/PTTPressedCondition.h"
#include "scenario/conditions/SQLLevelCondition.h"
#include "scenario/conditions/SQLLimitCondition.h"
#include "scenario/conditions/ScanStateCondition.h"
#include "scenario/conditions/ScenarioApprovalCondition.h"
#include "scenario/conditions/TimeElapsedCondition.h"
#include "scenario/conditions/TrafficCondition.h"
#include "scenario/conditions/UserAnswerCondition.h"
#include "scenario/conditions/VHFApprovalCondition.h"
#include "scenario/conditions/VHFDimmerLevelCondition.h"
#include "scenario/conditions/VHFStateCondition.h"

#include <utility>

namespace Simulation::Scenario {

namespace {

    using namespace Simulation::DSCMessages;
    using Addressees::Addressee;
    using Addressees::AddresseeType;
    using ChannelsTables::VHFChannel;
    using VHF::MenuItem;
    using VHF::RadioTransmission;
    using VHF::VHFDSCTransmission;

    // Picks the setter out of a property's overloaded getter and setter.
    template <class C, class P>
    constexpr auto setter(void (C::*s)(P)) { return s; }

    // An enumeration of the radio model under its value names.
    template <class E, std::size_t... I>
    void addEnum(Engine::TypeRegistry& types, std::string name, std::index_sequence<I...>)
    {
        // Each index becomes a pair of a name and the enumerator with that value, so names[2] goes
        // with static_cast<E>(2). EnumNames must therefore list the names in the order of the
        // values, from zero and without gaps; a swapped pair would still compile and give
        // documents the wrong value. data() passes a bare pointer without a length, so each name
        // must end in a null character, as string literals do.
        types.addEnum<E>(std::move(name), { { EnumNames<E>::names[I].data(), static_cast<E>(I) }... });
    }
    template <class E>
    void addEnum(Engine::TypeRegistry& types, std::string name)
    {
        // The length of the name table sets how many values are registered: five names give the
        // values 0 to 4. A new enumerator becomes known to documents once its name is in the
        // table, with no change here.
        addEnum<E>(types, std::move(name), std::make_index_sequence<EnumNames<E>::names.size()>());
    }

    // The radio's data model as documents write it: channels, positions, address-book entries,
    // DSC calls and DSC transmissions, by their public properties.
    void registerRadioModel(Engine::TypeRegistry& types)
    {
        // The enumerations and the decimal type stand ahead of the types whose properties hold
        // them, such as the category of a DSCMessage.
        addEnum<DSCMessageCategory>(types, "DSCMessageCategory");
        addEnum<SubsequentCommunicationType>(types, "SubsequentCommunicationType");
        addEnum<DistressNatureType>(types, "DistressNatureType");
        addEnum<DeniedReasonType>(types, "DeniedReasonType");
        addEnum<AddresseeType>(types, "AddresseeType");
        // Latitudes and longitudes are exact decimals, written without an exponent.
        types.addValueType<Decimal>("decimal", [](std::string_view text) { return Decimal::parse(text); });

        // A getter and a setter share each name, so &VHFChannel::rxFreq alone would be ambiguous.
        // The second template argument must be exactly the setter's parameter type: if
        // channelNumber came to take std::string const&, this line would stop compiling until the
        // argument here was changed too.
        types.add<VHFChannel>("VHFChannel")
            .property("rxFreq", setter<VHFChannel, std::int32_t>(&VHFChannel::rxFreq))
            .property("txFreq", setter<VHFChannel, std::int32_t>(&VHFChannel::txFreq))
            .property("channelNumber", setter<VHFChannel, std::string>(&VHFChannel::channelNumber))
            .property("channelType", setter<VHFChannel, std::string>(&VHFChannel::channelType))
            .property("fullPower", setter<VHFChannel, bool>(&VHFChannel::fullPower))
            .property("canChangePower", setter<VHFChannel, bool>(&VHFChannel::canChangePower));
        // The coordinates are Decimal and keep their digits exactly, while the two offsets are
        // floats and take the nearest value a float can hold: 0.1 is exact in the first and
        // rounded in the second.
        types.add<Position>("Position")
            .property("latitude", setter<Position, Decimal>(&Position::latitude))
            .property("longitude", setter<Position, Decimal>(&Position::longitude))
            .property("OffsetLat", setter<Position, float>(&Position::OffsetLat))
            .property("OffsetLon", setter<Position, float>(&Position::OffsetLon));
        // The mmsi is text and not a number, so leading zeros survive. Coast station identities
        // begin with two of them, which an integer would drop.
        types.add<MenuItem>("MenuItem")
            .property("mmsi", setter<MenuItem, std::string>(&MenuItem::mmsi))
            .property("name", setter<MenuItem, std::string>(&MenuItem::name))
            .property("type", setter<MenuItem, std::string>(&MenuItem::type));
        types.add<Addressee>("Addressee")
            .property("addressee", setter<Addressee, std::string>(&Addressee::addressee))
            .property("addresseeType", setter<Addressee, AddresseeType>(&Addressee::addresseeType));

        // The common part of the calls below. The addressee is handed over by value, the two
        // channels through the pointer type that DSCMessage declares. Mind the capitals:
        // subsequentCommunication has a small s in the middle and subSequentChannel a large one,
        // and documents have to follow each as it stands.
        types.add<DSCMessage>("DSCMessage")
            .property("mmsiEmitter", setter<DSCMessage, std::string>(&DSCMessage::mmsiEmitter))
            .property("addressee", setter<DSCMessage, Addressee>(&DSCMessage::addressee))
            .property("category", setter<DSCMessage, DSCMessageCategory>(&DSCMessage::category))
            .property("subsequentCommunication", setter<DSCMessage, SubsequentCommunicationType>(&DSCMessage::subsequentCommunication))
            .property("subSequentChannel", setter<DSCMessage, DSCMessage::ChannelPtr>(&DSCMessage::subSequentChannel))
            .property("txChannel", setter<DSCMessage, DSCMessage::ChannelPtr>(&DSCMessage::txChannel));
        // An acknowledgement carries the call it answers. The pointer is to the base type, so it
        // can also hold a derived call, such as a DistressMessage.
        types.add<ACKDSCMessage, DSCMessage>("ACKDSCMessage")
            .property("reasonType", setter<ACKDSCMessage, DeniedReasonType>(&ACKDSCMessage::reasonType))
            .property("ack", setter<ACKDSCMessage, bool>(&ACKDSCMessage::ack))
            .property("dscMessage", setter<ACKDSCMessage, std::shared_ptr<DSCMessage>>(&ACKDSCMessage::dscMessage));
        // Naming DSCMessage as the base stands in for its properties, so mmsiEmitter, category and
        // the others are not listed again; only what a distress call adds is given here.
        types.add<DistressMessage, DSCMessage>("DistressMessage")
            .property("natureType", setter<DistressMessage, DistressNatureType>(&DistressMessage::natureType))
            .property("distressTime", setter<DistressMessage, std::string>(&DistressMessage::distressTime))
            .property("distressPosition", setter<DistressMessage, DistressMessage::PositionPtr>(&DistressMessage::distressPosition));
        // ack is registered a second time because this type descends from DistressMessage and not
        // from ACKDSCMessage, so it has no share in the property of the same name there.
        types.add<ACKDistressMessage, DistressMessage>("ACKDistressMessage")
            .property("ack", setter<ACKDistressMessage, bool>(&ACKDistressMessage::ack));
        // Adds no members to its base. It is registered so that a document can ask for this very
        // type, and the same goes for TestMessage.
        types.add<DistressCancelMessage, DistressMessage>("DistressCancelMessage");
        types.add<TestMessage, DSCMessage>("TestMessage");

        // Marked abstract, as it serves here only as the base of VHFDSCTransmission. isAudio is a
        // data member and is set directly through field, whereas the other five go through their
        // setters, so whatever a setter does beyond storing also happens on loading.
        types.add<RadioTransmission>("RadioTransmission")
            .abstract()
            .field("isAudio", &RadioTransmission::isAudio)
            .property("txPower", setter<RadioTransmission, float>(&RadioTransmission::txPower))
            .property("frequency", setter<RadioTransmission, std::int32_t>(&RadioTransmission::frequency))
            .property("sourcePosition", setter<RadioTransmission, Position>(&RadioTransmission::sourcePosition))
            .property("antennaHeight", setter<RadioTransmission, float>(&RadioTransmission::antennaHeight))
            .property("issuerID", setter<RadioTransmission, std::string>(&RadioTransmission::issuerID));
        types.add<VHFDSCTransmission, RadioTransmission>("VHFDSCTransmission")
            .field("message", &VHFDSCTransmission::message);
    }

    void registerConditions(Engine::TypeRegistry& types)
    {
        // These four properties belong to every condition below, since each descends from this
        // type. ScenarioStep uses three of them: conditionOrder picks the objective line, silenced
        // leaves out the sound, and check holds the last answer. A condition that comes to its
        // first poll with check already true gets neither tick nor sound when it holds.
        types.add<ApprovalCondition>("ApprovalCondition")
            .abstract()
            .property("silenced", setter<ApprovalCondition, bool>(&ApprovalCondition::silenced))
            .property("check", setter<ApprovalCondition, bool>(&ApprovalCondition::check))
            .property("conditionOrder", setter<ApprovalCondition, int>(&ApprovalCondition::conditionOrder))
            .property("isTerminalCondition", setter<ApprovalCondition, bool>(&ApprovalCondition::isTerminalCondition));
        types.add<DeviceApprovalCondition, ApprovalCondition>("DeviceApprovalCondition").abstract();
        // The three families, for the radio, the GPS and the scenario, are not marked abstract,
        // unlike DeviceApprovalCondition above them. The conditions that follow each name one of
        // the three as their base.
        types.add<VHFApprovalCondition, DeviceApprovalCondition>("VHFApprovalCondition");
        types.add<GPSApprovalCondition, DeviceApprovalCondition>("GPSApprovalCondition");
        types.add<ScenarioApprovalCondition, ApprovalCondition>("ScenarioApprovalCondition");

        // The quoted name is what a document writes, and the pointer beside it is the member that
        // gets set. The C++ member can be renamed freely while the string stays, but a changed
        // string no longer matches the documents already written.
        types.add<AgendaItemCondition, VHFApprovalCondition>("AgendaItemCondition")
            .field("item", &AgendaItemCondition::item);
        types.add<CurrentChannelCondition, VHFApprovalCondition>("CurrentChannelCondition")
            .field("channelNumber", &CurrentChannelCondition::channelNumber);
        // This subSequentChannel is the condition's own member, apart from the property of the
        // same name in a DSCMessage; setting one leaves the other alone.
        types.add<DSCMessageSentCondition, VHFApprovalCondition>("DSCMessageSentCondition")
            .field("message", &DSCMessageSentCondition::message)
            .field("subSequentChannel", &DSCMessageSentCondition::subSequentChannel)
            .field("throwFailNotEqual", &DSCMessageSentCondition::throwFailNotEqual);
        types.add<DistressCancelCondition, VHFApprovalCondition>("DistressCancelCondition");
        // The expected call is named distressMessage here, but message in DSCMessageSentCondition
        // and DistressMessageSentManualPosCondition, so a block copied from one condition to
        // another needs its element renamed.
        types.add<DistressMessageSentCondition, VHFApprovalCondition>("DistressMessageSentCondition")
            .field("distressMessage", &DistressMessageSentCondition::distressMessage)
            .field("sendFromRedButton", &DistressMessageSentCondition::sendFromRedButton)
            .field("throwFailNotEqual", &DistressMessageSentCondition::throwFailNotEqual);
        types.add<DistressMessageSentManualPosCondition, VHFApprovalCondition>("DistressMessageSentManualPosCondition")
            .field("message", &DistressMessageSentManualPosCondition::message)
            .field("distance", &DistressMessageSentManualPosCondition::distance);
        types.add<DualWatchChannelCondition, VHFApprovalCondition>("DualWatchChannelCondition")
            .field("watchChannel", &DualWatchChannelCondition::watchChannel);
        // isTimeEnabled and maxTime come back in ScanStateCondition under the same names. Each
        // type lists them for itself, because the base they share, VHFApprovalCondition, registers
        // neither.
        types.add<DualWatchStateCondition, VHFApprovalCondition>("DualWatchStateCondition")
            .field("dwOn", &DualWatchStateCondition::dwOn)
            .field("isTimeEnabled", &DualWatchStateCondition::isTimeEnabled)
            .field("maxTime", &DualWatchStateCondition::maxTime)
            .field("watchChannel", &DualWatchStateCondition::watchChannel);
        types.add<FullPowerCondition, VHFApprovalCondition>("FullPowerCondition")
            .field("fullPower", &FullPowerCondition::fullPower)
            .field("channel", &FullPowerCondition::channel);
        types.add<InternalTestCondition, VHFApprovalCondition>("InternalTestCondition");
        types.add<ManualPosHUDCondition, VHFApprovalCondition>("ManualPosHUDCondition")
            .field("distance", &ManualPosHUDCondition::distance)
            .field("timeKnown", &ManualPosHUDCondition::timeKnown);
        types.add<PTTPressedCondition, VHFApprovalCondition>("PTTPressedCondition").field("released", &PTTPressedCondition::released);
        // The limits are minLevel and maxLevel here, while the two dimmer conditions call theirs
        // minLevelDimmer and maxLevelDimmer.
        types.add<SQLLevelCondition, VHFApprovalCondition>("SQLLevelCondition")
            .field("minLevel", &SQLLevelCondition::minLevel)
            .field("maxLevel", &SQLLevelCondition::maxLevel);
        types.add<ScanStateCondition, VHFApprovalCondition>("ScanStateCondition")
            .field("scanOn", &ScanStateCondition::scanOn)
            .field("isNormalScan", &ScanStateCondition::isNormalScan)
            .field("isTimeEnabled", &ScanStateCondition::isTimeEnabled)
            .field("maxTime", &ScanStateCondition::maxTime)
            .field("taggedChannels", &ScanStateCondition::taggedChannels);
        types.add<TrafficCondition, VHFApprovalCondition>("TrafficCondition");
        types.add<VHFDimmerLevelCondition, VHFApprovalCondition>("VHFDimmerLevelCondition")
            .field("minLevelDimmer", &VHFDimmerLevelCondition::minLevelDimmer)
            .field("maxLevelDimmer", &VHFDimmerLevelCondition::maxLevelDimmer);
        types.add<VHFStateCondition, VHFApprovalCondition>("VHFStateCondition")
            .field("powerOn", &VHFStateCondition::powerOn);
        // Mirrors VHFDimmerLevelCondition name for name, yet the members belong to a separate
        // class in the GPS family. A field added to one of the two does not appear in the other.
        types.add<GPSDimmerLevelCondition, GPSApprovalCondition>("GPSDimmerLevelCondition")
            .field("minLevelDimmer", &GPSDimmerLevelCondition::minLevelDimmer)
            .field("maxLevelDimmer", &GPSDimmerLevelCondition::maxLevelDimmer);
        types.add<GPSStateCondition, GPSApprovalCondition>("GPSStateCondition")
            .field("powerOn", &GPSStateCondition::powerOn);
        // Takes nothing of its own from a document: its answer is the manager's buttonPressed,
        // read afresh at each poll.
        types.add<ButtonStartPressedCondition, ScenarioApprovalCondition>("ButtonStartPressedCondition");
        // Its isFinished and pttHeldAtEnd are not registered, as they are set while the scenario
        // runs, by ScenarioStep::checkCommApprovalCondition. The step finds this condition by
        // comparing className with "FinishedCommunicationCondition" and then casts without a
        // check, so no unrelated condition may report that name.
        types.add<FinishedCommunicationCondition, ScenarioApprovalCondition>("FinishedCommunicationCondition");
        types.add<SQLLimitCondition, ScenarioApprovalCondition>("SQLLimitCondition")
            .field("limit", &SQLLimitCondition::limit);
        types.add<TimeElapsedCondition, ScenarioApprovalCondition>("TimeElapsedCondition")
            .field("timeToWait", &TimeElapsedCondition::timeToWait);
        types.add<UserAnswerCondition, ScenarioApprovalCondition>("UserAnswerCondition");
    }

    void registerActions(Engine::TypeRegistry& types)
    {
        // The actions branch in two: those on the scene, and those on a device, which split again
        // into radio and GPS. Action, SceneAction and DeviceAction are marked abstract, while
        // VHFAction and GPSAction are not.
        types.add<Action>("Action").abstract();
        types.add<SceneAction, Action>("SceneAction").abstract();
        types.add<DeviceAction, Action>("DeviceAction").abstract();
        types.add<VHFAction, DeviceAction>("VHFAction");
        types.add<GPSAction, DeviceAction>("GPSAction");

        types.add<ClearRxMemory, VHFAction>("ClearRxMemory");
        types.add<ClearTaggedChannelsList, VHFAction>("ClearTaggedChannelsList");
        types.add<ClearTxMemory, VHFAction>("ClearTxMemory");
        types.add<DeleteAgendaItem, VHFAction>("DeleteAgendaItem")
            .field("item", &DeleteAgendaItem::item);
        types.add<SetAgendaItem, VHFAction>("SetAgendaItem")
            .field("item", &SetAgendaItem::item);
        types.add<SetChannel, VHFAction>("SetChannel")
            .field("channelNumber", &SetChannel::channelNumber);
        types.add<SetDualWatchChannel, VHFAction>("SetDualWatchChannel")
            .field("watchChannel", &SetDualWatchChannel::watchChannel);
        // dwOn and watchChannel are also the names in DualWatchStateCondition, so a document
        // writes setting the state and testing for it alike.
        types.add<SetDualWatchState, VHFAction>("SetDualWatchState")
            .field("dwOn", &SetDualWatchState::dwOn)
            .field("watchChannel", &SetDualWatchState::watchChannel);
        types.add<SetRxMessage, VHFAction>("SetRxMessage")
            .field("message", &SetRxMessage::message);
        // The underscore is part of the name a document must write, here as in _powerOn,
        // _cameraPosition and _pos below.
        types.add<SetSQLLevel, VHFAction>("SetSQLLevel")
            .field("_sqlLevel", &SetSQLLevel::_sqlLevel);
        types.add<SetSQLNullLevel, VHFAction>("SetSQLNullLevel")
            .field("nullLevel", &SetSQLNullLevel::nullLevel)
            .field("channelNumber", &SetSQLNullLevel::channelNumber);
        types.add<SetTxMessage, VHFAction>("SetTxMessage")
            .field("message", &SetTxMessage::message);
        types.add<SetVHFDimmerLevel, VHFAction>("SetVHFDimmerLevel")
            .field("dimmerLevel", &SetVHFDimmerLevel::dimmerLevel);
        // The radio's switch is written _powerOn, but SetGPSPowerState and both state conditions
        // use powerOn without the underscore.
        types.add<SetVHFPowerState, VHFAction>("SetVHFPowerState")
            .field("_powerOn", &SetVHFPowerState::_powerOn);
        types.add<SetVolumeLevel, VHFAction>("SetVolumeLevel")
            .field("volumeLevel", &SetVolumeLevel::volumeLevel);
        types.add<ShowTxLabel, VHFAction>("ShowTxLabel")
            .field("timeShowing", &ShowTxLabel::timeShowing);
        types.add<TurnOffVHFAlarm, VHFAction>("TurnOffVHFAlarm");
        types.add<WaitingDistressACK, VHFAction>("WaitingDistressACK")
            .field("message", &WaitingDistressACK::message);
        // Has no field, unlike the two GPS actions after it, so a document can ask for the action
        // but cannot pass it a value.
        types.add<SetGPSBrokeState, GPSAction>("SetGPSBrokeState");
        types.add<SetGPSDimmerLevel, GPSAction>("SetGPSDimmerLevel")
            .field("dimmerLevel", &SetGPSDimmerLevel::dimmerLevel);
        types.add<SetGPSPowerState, GPSAction>("SetGPSPowerState")
            .field("powerOn", &SetGPSPowerState::powerOn);
        // Two names that differ only in the first capital lead to the wait: waitingTime writes the
        // member directly, while WaitingTime calls the setter. Anything the setter does beyond
        // storing the number is therefore passed over when a document uses the first.
        types.add<ActionWait, Action>("ActionWait")
            .field("waitingTime", &ActionWait::waitingTime)
            .property("WaitingTime", setter<ActionWait, int>(&ActionWait::WaitingTime));
        types.add<AddContainer, SceneAction>("AddContainer");
        types.add<ApprovalAction, SceneAction>("ApprovalAction");
        types.add<ClearScene, SceneAction>("ClearScene");
        types.add<CloseStartWindow, SceneAction>("CloseStartWindow");
        types.add<DisableWheel, SceneAction>("DisableWheel")
            .field("disable", &DisableWheel::disable);
        types.add<EvaluateOption, SceneAction>("EvaluateOption");
        types.add<ResetNavigation, SceneAction>("ResetNavigation");
        types.add<SetCameraPosition, SceneAction>("SetCameraPosition")
            .field("_cameraPosition", &SetCameraPosition::_cameraPosition);
        types.add<SetNavigationStatus, SceneAction>("SetNavigationStatus")
            .field("status", &SetNavigationStatus::status);
        types.add<SetPlayerPosition, SceneAction>("SetPlayerPosition")
            .field("_pos", &SetPlayerPosition::_pos);
        types.add<SetSkyBox, SceneAction>("SetSkyBox")
            .field("isNight", &SetSkyBox::isNight);
        types.add<SetWaterTrails, SceneAction>("SetWaterTrails")
            .field("waterTrailsEnabled", &SetWaterTrails::waterTrailsEnabled);
        types.add<ShowQuestion, SceneAction>("ShowQuestion")
            .field("idSimulationQuestion", &ShowQuestion::idSimulationQuestion);
        // These spellings, comunicationConditions among them, are what documents contain, so a
        // changed letter here has to be changed in the documents as well. The fields are set
        // directly, without a setter in between that could check or adjust a value.
        types.add<TransmitComunication, SceneAction>("TransmitComunication")
            .field("fileName", &TransmitComunication::fileName)
            .field("frequency", &TransmitComunication::frequency)
            .field("txPower", &TransmitComunication::txPower)
            .field("stationName", &TransmitComunication::stationName)
            .field("isBlockCom", &TransmitComunication::isBlockCom)
            .field("comunicationConditions", &TransmitComunication::comunicationConditions);
        // stationName is registered here and in TransmitComunication separately, since their
        // common base SceneAction registers no members.
        types.add<TransmitDSCMessage, SceneAction>("TransmitDSCMessage")
            .field("DSCTransmission", &TransmitDSCMessage::DSCTransmission)
            .field("stationName", &TransmitDSCMessage::stationName);
    }

    void registerScenarioModel(Engine::TypeRegistry& types)
    {
        // Both lists hold owning pointers to abstract bases, so each element has to be made as the
        // concrete type the document names; that is why the actions and conditions belong in the
        // same registry. The order within the lists matters, as actions run and conditions are
        // polled in it. A step that leaves out helpIndex keeps its default of -1, which means no
        // help button.
        types.add<ScenarioStep>("ScenarioStep")
            .field("_actions", &ScenarioStep::_actions)
            .field("_approvalConditions", &ScenarioStep::_approvalConditions)
            .field("helpIndex", &ScenarioStep::helpIndex);
        // The title, the texts, the step index and the current step come from elsewhere and are
        // never read from a document, so they are not registered.
        types.add<Scenario>("Scenario")
            .property("idScenario", setter<Scenario, int>(&Scenario::idScenario))
            .field("timeLeft", &Scenario::timeLeft)
            .field("canStart", &Scenario::canStart)
            .property("NPCAutoResponse", setter<Scenario, bool>(&Scenario::NPCAutoResponse))
            .field("scenarioSteps", &Scenario::scenarioSteps);
        // A dialog has an _actions list of its own, under the same name as a step's. No registered
        // member of Scenario refers to it, so it is described apart from the scenarios.
        types.add<NPCDialog>("NPCDialog")
            .property("DialogID", setter<NPCDialog, int>(&NPCDialog::DialogID))
            .field("_actions", &NPCDialog::_actions);
    }

}

void registerScenarioTypes(Engine::TypeRegistry& types)
{
    // Goes from the parts to the whole: radio values, then the conditions and actions that carry
    // them, then the steps and scenarios built from those. There is no guard against a repeated
    // call, unlike in registerScenarioSceneTypes, so a registry should be handed in once.
    registerRadioModel(types);
    registerConditions(types);
    registerActions(types);
    registerScenarioModel(types);
}

// Gives callers one shared registry, filled at the first call and the same object from then on, so
// the cost of registering is paid once and only if somebody asks for it.
Engine::TypeRegistry const& scenarioTypes()
{
    // The wrapper lets the registry be filled inside a constructor, while it can still be changed;
    // the finished object is const, and callers get no way to add types to it.
    struct Registry {
        Engine::TypeRegistry types;
        Registry() { registerScenarioTypes(types); }
    };
    // A static local is initialised once, and C++ makes other threads that arrive meanwhile wait
    // until it is done. Should the registration throw, the object does not count as made and the
    // next call tries again. The reference returned stays good until the program's statics are
    // destroyed at exit, so it must not be used from code that runs after that.
    static Registry const registry;
    return registry.types;
}

}
