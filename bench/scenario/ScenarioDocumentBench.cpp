// How long the trainer takes to read its exercises: one scenario read from the shipped document
// (loaded, parsed and checked as well-formed XML, the entry selected and made into objects), the
// strict XML load of that document alone, the whole check of both shipped documents, and the check
// of a generated document of 2,000 to 200,000 small scenarios (each a start step and a step that
// waits for channel 16 and approves), whose time grows with the number of scenarios, not its square.

#include "engine/resources/Resources.h"
#include "engine/scene/StrictXml.h"
#include "scenario/ScenarioCheck.h"
#include "scenario/ScenarioDocuments.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace {

using namespace Simulation::Scenario;

void BM_ReadShippedScenario(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readScenarioResource(12).object);
}
BENCHMARK(BM_ReadShippedScenario)->Unit(benchmark::kMicrosecond);

void BM_StrictLoadOfTheScenarios(benchmark::State& state)
{
    std::string const text = Engine::Resources::loadText(kScenariosResource);
    for (auto _ : state) {
        pugi::xml_document xml;
        benchmark::DoNotOptimize(Engine::loadStrictXml(xml, std::string_view(text)));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_StrictLoadOfTheScenarios)->Unit(benchmark::kMicrosecond);

void BM_CheckShippedDocuments(benchmark::State& state)
{
    for (auto _ : state) {
        std::ostringstream out;
        benchmark::DoNotOptimize(runScenarioCheck(std::nullopt, out));
    }
}
BENCHMARK(BM_CheckShippedDocuments)->Unit(benchmark::kMillisecond);

std::string generatedScenarios(int count)
{
    std::string text = "<Scenarios xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n";
    for (int id = 0; id < count; ++id)
        text += "<Scenario idScenario=\"" + std::to_string(id) + "\"><timeLeft>60</timeLeft><scenarioSteps>"
                                                                 "<ScenarioStep><_approvalConditions><ApprovalCondition xsi:type=\"ButtonStartPressedCondition\"/></_approvalConditions></ScenarioStep>"
                                                                 "<ScenarioStep><_approvalConditions><ApprovalCondition xsi:type=\"CurrentChannelCondition\"><channelNumber>16</channelNumber>"
                                                                 "</ApprovalCondition></_approvalConditions><_actions><Action xsi:type=\"ApprovalAction\"/></_actions></ScenarioStep>"
                                                                 "</scenarioSteps></Scenario>\n";
    return text + "</Scenarios>\n";
}

void BM_CheckGeneratedScenarios(benchmark::State& state)
{
    auto const count = static_cast<int>(state.range(0));
    std::string const text = generatedScenarios(count);
    for (auto _ : state) {
        ScenarioCheckReport report;
        checkScenarioDocument(text, "generated.xml", report);
        if (report.scenarios != count || report.errors() != 0)
            state.SkipWithError("the generated scenarios did not all check cleanly");
        benchmark::DoNotOptimize(report.messages.size());
    }
    state.counters["scenarios_per_s"] = benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CheckGeneratedScenarios)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1);

}
