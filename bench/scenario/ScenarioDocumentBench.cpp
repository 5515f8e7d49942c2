// How long the trainer takes to read its exercises: one scenario read from the shipped document
// (loaded, parsed and checked as well-formed XML, the entry selected and made into objects), the
// strict XML load of that document alone, and the whole check of both shipped documents.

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

}
