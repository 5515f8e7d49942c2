/*
 * Adds the seventeen DSC screen classes to a type registry, giving each a string name, a base
 * class and, for some, the label members that can be reached by name. One guarded pass does it
 * all, and a DSC class that others derive from is added ahead of them. Two helper templates hold
 * the field lists of the call and manual-set screens. Nothing is kept here between calls; the
 * registry itself shows whether the pass has run.
 */
#include "dsc/DSCSceneTypes.h"

#include "dsc/screens/DisplayDSCAgenda.h"
#include "dsc/screens/DisplayDSCAllShips.h"
#include "dsc/screens/DisplayDSCCall.h"
#include "dsc/screens/DisplayDSCCancelDistress.h"
#include "dsc/screens/DisplayDSCCancelReport.h"
#include "dsc/screens/DisplayDSCCancelTransmitting.h"
#include "dsc/screens/DisplayDSCConfirmTrafficFreq.h"
#include "dsc/screens/DisplayDSCDissRelayCall.h"
#include "dsc/screens/DisplayDSCDistressCall.h"
#include "dsc/screens/DisplayDSCIndividual.h"
#include "dsc/screens/DisplayDSCMMSI.h"
#include "dsc/screens/DisplayDSCManualSet.h"
#include "dsc/screens/DisplayDSCMenu.h"
#include "dsc/screens/DisplayDSCNatureOfDistress.h"
#include "dsc/screens/DisplayDSCShipInDistress.h"
#include "dsc/screens/DisplayDSCTrafficFreq.h"
#include "dsc/screens/DisplayDSCTrafficFreqNoManual.h"
#include "engine/scene/TypeRegistry.h"

namespace Simulation::VHF {

namespace {
    // The builder is a template parameter, so the type that add returns never has to be spelled
    // out. The eight labels are named once, on DisplayDSCCall, and the relay screen derived from
    // it does not list them again.
    template <class B>
    void callFields(B& builder)
    {
        builder.field("LabelCallType", &DisplayDSCCall::LabelCallType)
            .field("LabelTO", &DisplayDSCCall::LabelTO)
            .field("LabelTrafficChannel", &DisplayDSCCall::LabelTrafficChannel)
            .field("LabelCallChannel", &DisplayDSCCall::LabelCallChannel)
            .field("LabelCallTime", &DisplayDSCCall::LabelCallTime)
            .field("LabelCallTimeInfo", &DisplayDSCCall::LabelCallTimeInfo)
            .field("LabelSetTrafficChannel", &DisplayDSCCall::LabelSetTrafficChannel)
            .field("LabelSetCallType", &DisplayDSCCall::LabelSetCallType);
    }

    // Besides the labels this binds both pointer and pointers, two separate members whose names
    // differ by one letter.
    template <class B>
    void manualSetFields(B& builder)
    {
        builder.field("pointer", &DisplayDSCManualSet::pointer)
            .field("labelManualSet", &DisplayDSCManualSet::labelManualSet)
            .field("labelNextPage", &DisplayDSCManualSet::labelNextPage)
            .field("labelModify", &DisplayDSCManualSet::labelModify)
            .field("labelPrevPage", &DisplayDSCManualSet::labelPrevPage)
            .field("labelExit", &DisplayDSCManualSet::labelExit)
            .field("labelInvalidMMSI", &DisplayDSCManualSet::labelInvalidMMSI)
            .field("pointers", &DisplayDSCManualSet::pointers);
    }
}

void registerDSCSceneTypes(Engine::TypeRegistry& r)
{
    // DisplayDSCMenu is the first type added below, so finding it means an earlier call has been
    // through here, and a second call adds nothing twice. Keep it in the list: without it this
    // check would not notice the earlier pass.
    if (r.find<DisplayDSCMenu>())
        return;
    r.add<DisplayDSCMenu, Display>("DisplayDSCMenu");
    r.add<DisplayDSCAllShips, Display>("DisplayDSCAllShips");
    r.add<DisplayDSCIndividual, Display>("DisplayDSCIndividual");
    r.add<DisplayDSCNatureOfDistress, Display>("DisplayDSCNatureOfDistress");
    r.add<DisplayDSCCancelDistress, Display>("DisplayDSCCancelDistress");
    r.add<DisplayDSCCancelReport, Display>("DisplayDSCCancelReport");
    r.add<DisplayDSCCancelTransmitting, Display>("DisplayDSCCancelTransmitting");

    r.add<DisplayDSCTrafficFreq, Display>("DisplayDSCTrafficFreq")
        .field("labelMore", &DisplayDSCTrafficFreq::labelMore)
        .field("labelPrev", &DisplayDSCTrafficFreq::labelPrev)
        .field("labelExit", &DisplayDSCTrafficFreq::labelExit);
    // Names DisplayDSCTrafficFreq as its base and lists no fields, since the three labels stand on
    // the base entry just above.
    r.add<DisplayDSCTrafficFreqNoManual, DisplayDSCTrafficFreq>("DisplayDSCTrafficFreqNoManual");
    r.add<DisplayDSCAgenda, Display>("DisplayDSCAgenda")
        .field("labelMore", &DisplayDSCAgenda::labelMore)
        .field("labelPrev", &DisplayDSCAgenda::labelPrev)
        .field("labelExit", &DisplayDSCAgenda::labelExit);
    r.add<DisplayDSCConfirmTrafficFreq, Display>("DisplayDSCConfirmTrafficFreq")
        .field("pointer", &DisplayDSCConfirmTrafficFreq::pointer)
        .field("labelTrafficFreq", &DisplayDSCConfirmTrafficFreq::labelTrafficFreq)
        .field("labelAccept", &DisplayDSCConfirmTrafficFreq::labelAccept)
        .field("labelChange", &DisplayDSCConfirmTrafficFreq::labelChange)
        .field("labelPrev", &DisplayDSCConfirmTrafficFreq::labelPrev)
        .field("labelExit", &DisplayDSCConfirmTrafficFreq::labelExit);

    auto call = r.add<DisplayDSCCall, Display>("DisplayDSCCall");
    callFields(call);
    // Lists only the five labels the relay call has on top of the eight on DisplayDSCCall,
    // thirteen in all along the two classes.
    r.add<DisplayDSCDissRelayCall, DisplayDSCCall>("DisplayDSCDissRelayCall")
        .field("LabelShipInDistress", &DisplayDSCDissRelayCall::LabelShipInDistress)
        .field("LabelDissNature", &DisplayDSCDissRelayCall::LabelDissNature)
        .field("LabelTimePos", &DisplayDSCDissRelayCall::LabelTimePos)
        .field("LabelLatitude", &DisplayDSCDissRelayCall::LabelLatitude)
        .field("LabelLongitude", &DisplayDSCDissRelayCall::LabelLongitude);
    // The base is Display, not DisplayDSCCall, so nothing comes from callFields: LabelCallType,
    // LabelCallTime and LabelCallTimeInfo are listed here as this class's own members.
    r.add<DisplayDSCDistressCall, Display>("DisplayDSCDistressCall")
        .field("LabelShipInDistress", &DisplayDSCDistressCall::LabelShipInDistress)
        .field("LabelCallType", &DisplayDSCDistressCall::LabelCallType)
        .field("LabelDissNature", &DisplayDSCDistressCall::LabelDissNature)
        .field("LabelTimePos", &DisplayDSCDistressCall::LabelTimePos)
        .field("LabelLatitude", &DisplayDSCDistressCall::LabelLatitude)
        .field("LabelLongitude", &DisplayDSCDistressCall::LabelLongitude)
        .field("LabelCallTime", &DisplayDSCDistressCall::LabelCallTime)
        .field("LabelCallTimeInfo", &DisplayDSCDistressCall::LabelCallTimeInfo);

    auto manualSet = r.add<DisplayDSCManualSet, Display>("DisplayDSCManualSet");
    manualSetFields(manualSet);
    // This screen and the next rest on the manual-set entry for their fields; a label that either
    // gains of its own needs a field call here.
    r.add<DisplayDSCMMSI, DisplayDSCManualSet>("DisplayDSCMMSI");
    r.add<DisplayDSCShipInDistress, DisplayDSCManualSet>("DisplayDSCShipInDistress");
}

}
