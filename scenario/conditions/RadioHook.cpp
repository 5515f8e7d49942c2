#include "scenario/conditions/RadioHook.h"

#include "radio/unit/VHFDevice.h"
#include "scenario/ApprovalCondition.h"
#include "scenario/ScenarioManager.h"

#include <algorithm>

namespace Simulation::Scenario {

namespace {

    // What sits in the radio's slot: it knows its installation by a token, so that the condition
    // can tell its own hook from a later one, and it hands a report on only while the condition's
    // step is the one being played.
    struct Report {
        std::weak_ptr<char> token;
        Engine::WeakRef<ScenarioManager> manager;
        ApprovalCondition const* owner;
        std::function<void(bool)> onReport;

        void operator()(bool flag) const
        {
            if (token.expired() || !manager)
                return;
            // An approved or failed scenario hears no more reports.
            auto status = manager->status();
            if (status == ScenarioManager::Status::Approved || status == ScenarioManager::Status::Failed)
                return;
            Scenario const* scenario = manager->scenario.get();
            if (!scenario || !scenario->currentStep)
                return;
            auto const& conditions = scenario->currentStep->_approvalConditions;
            bool current = std::ranges::any_of(conditions, [this](auto const& c) { return c.get() == owner; });
            if (current)
                onReport(flag);
        }
    };

}

void RadioHook::install(ScenarioManager& manager, VHF::VHFDevice& radio, Slot slot, ApprovalCondition const& owner, std::function<void(bool)> onReport)
{
    remove();
    m_token = std::make_shared<char>(0);
    m_radio = radio.refAs<VHF::VHFDevice>();
    m_slot = slot;
    radio.*slot = Report { m_token, manager.refAs<ScenarioManager>(), &owner, std::move(onReport) };
}

bool RadioHook::installed() const
{
    VHF::VHFDevice* radio = m_radio.get();
    if (!radio || !m_slot || !m_token)
        return false;
    auto const* report = (radio->*m_slot).target<Report>();
    return report && report->token.lock() == m_token;
}

void RadioHook::remove()
{
    if (installed())
        m_radio.get()->*m_slot = nullptr;
    m_token.reset();
    m_radio = {};
    m_slot = nullptr;
}

}
