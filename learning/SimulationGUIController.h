#pragma once

#include "learning/QuestionsGUIController.h"

#include <string>

namespace Simulation::VHF {
class VHFDevice;
}

// A simulation question has no options: the student does the task on the radio of the quiz
// screen, and the answer handed over is that radio, for the stored answer to check.
class SimulationGUIController final : public QuestionsGUIController {
public:
    // The radio of the quiz screen.
    Engine::WeakRef<Simulation::VHF::VHFDevice> device;
    // The own ship's identity and antenna the radio is set up with.
    std::string mmsi { "224000001" };
    float antennaHeigth { 6.0f };

    Question const* simulationQuestion { nullptr };

    // Sets the radio up once, as a ship's radio that starts switched off.
    void prepareRadio();
    // Puts the radio where `question`'s task starts, whatever the last task or the trainee left on
    // it: switched off and set up afresh (international plan, channel 16, nothing tagged, squelch
    // open), then the start values the stored answer gives (squelch level, channel). Only what the
    // trainee then does can meet the task.
    void startTask(Question const& question);
    void EnablePanel() override { }
    // A simulation answer carrying the radio.
    std::shared_ptr<Answer> GetAnswer() override;
    void OptionClicked(Engine::GameObject&) override { }

    std::string typeName() const override { return "SimulationGUIController"; }
    void describe(Engine::Description& out) const override;

private:
    bool m_prepared { false };
};
