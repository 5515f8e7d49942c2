#pragma once

#include "engine/scene/XmlObjectReader.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Simulation::Scenario {

// What checking scenario and NPC-dialog documents found.
struct ScenarioCheckReport {
    std::vector<Engine::DocumentMessage> messages;
    int scenarios { 0 }; // scenarios read without error
    int dialogs { 0 }; // dialogs read without error
    int errors() const;
    int warnings() const;
};

// Reads every entry of one document as the trainer would select it: every <Scenario> of a
// <Scenarios> document, or every <NPCDialog> of an <NPCDialogs> one (the root element decides).
// Besides the reading errors it reports entries that can never be selected (an id missing, not a
// whole number or not written in its plain decimal form, or given again after an earlier entry)
// and, for dialogs, any of the ids 1 to 5 that free practice draws and the document lacks. Of every
// entry that reads cleanly it also reports what would keep the trainer from playing it as written,
// as the shipped exercises are held to: a voice message or DSC call from a station the sea scene
// does not have, a voice clip missing in any of the trainer's languages, and a first step that
// does not wait for the start button (an error without a ButtonStartPressedCondition, a warning
// with other conditions beside it). And what would keep it from working as its author meant: a
// channel no plan has, an MMSI that is not nine digits, an objective line the panel lacks, a help
// page or a question that does not exist, and, for a scenario, a countdown of no time, no approval
// or one with actions or steps after it, a voice that holds its step or whose end no next step
// waits for (errors), and a step with no condition (a warning).
void checkScenarioDocument(std::string_view text, std::string const& fileName, ScenarioCheckReport& report);

// `vhf-trainer --check-scenarios [FILE]`: checks FILE, or the shipped "Scenarios" and "NPCDialogs";
// prints every finding ("FILE:LINE: PATH: error: ...") and a summary to `out`. Returns the exit
// status: 0 when nothing is wrong (warnings allowed), 1 on any error. FILE must be a plain file of at
// most 16 MiB: anything else (a pipe, a device, a folder, a larger file) is an error, never read.
int runScenarioCheck(std::optional<std::string> const& file, std::ostream& out);

}
