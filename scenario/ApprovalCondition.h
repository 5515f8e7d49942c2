#pragma once

#include <string_view>

namespace Simulation::Scenario {

class ScenarioManager;

// One test of a scenario step: the step is complete when all its conditions hold at the same poll.
// Each condition ticks one objective line when it turns true. Scenario documents name the class of
// each condition in xsi:type and write the members below by their property names.
//
// Properties are read with name() and written with name(value).
class ApprovalCondition {
public:
    virtual ~ApprovalCondition() = default;

    // The exact class name, as documents write it in xsi:type (a step finds its
    // FinishedCommunicationCondition by it).
    virtual std::string_view className() const = 0;

    // No "answered" sound when the condition turns true.
    bool silenced() const { return _silenced; }
    void silenced(bool value) { _silenced = value; }
    // True at the last evaluation, with its objective line ticked.
    bool check() const { return _check; }
    void check(bool value) { _check = value; }
    // The objective line it ticks (0 to 3).
    int conditionOrder() const { return _conditionOrder; }
    void conditionOrder(int value) { _conditionOrder = value; }
    // Read by nothing.
    bool isTerminalCondition() const { return _isTerminalCondition; }
    void isTerminalCondition(bool value) { _isTerminalCondition = value; }

    // Whether the condition holds now; some conditions fail the scenario here.
    virtual bool evaluateCondition(ScenarioManager& manager) = 0;
    // Called once, in list order, when the condition's step becomes current (never for the first step).
    virtual void initCondition(ScenarioManager& manager) = 0;

protected:
    ApprovalCondition() = default;
    ApprovalCondition(ApprovalCondition const&) = default;
    ApprovalCondition& operator=(ApprovalCondition const&) = default;

private:
    bool _silenced { false };
    bool _check { false };
    int _conditionOrder { 0 };
    bool _isTerminalCondition { false };
};

}
