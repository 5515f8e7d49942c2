// The strict XML loader on hostile shapes: one element of many attributes (each checked against
// the others for a name given twice), beside the same attributes spread over many elements.
// Both should grow in proportion to the attributes.

#include "engine/scene/StrictXml.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// `count` attributes, `perElement` to an element, under one root.
std::string attributes(long count, long perElement)
{
    std::string text = "<r>";
    for (long i = 0; i < count; ++i) {
        if (i % perElement == 0)
            text += i == 0 ? "<e" : "/><e";
        text += " a" + std::to_string(i) + "=\"1\"";
    }
    return text + "/></r>";
}

void load(benchmark::State& state, std::string const& text)
{
    for (auto _ : state) {
        pugi::xml_document xml;
        auto fault = Engine::loadStrictXml(xml, std::string_view(text));
        if (fault)
            state.SkipWithError(fault->message.c_str());
        benchmark::DoNotOptimize(xml);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_StrictLoadAttributesOnOneElement(benchmark::State& state) { load(state, attributes(state.range(0), state.range(0))); }
BENCHMARK(BM_StrictLoadAttributesOnOneElement)->Arg(10'000)->Arg(100'000)->Complexity()->Unit(benchmark::kMillisecond);

void BM_StrictLoadAttributesOverManyElements(benchmark::State& state) { load(state, attributes(state.range(0), 1000)); }
BENCHMARK(BM_StrictLoadAttributesOverManyElements)->Arg(10'000)->Arg(100'000)->Complexity()->Unit(benchmark::kMillisecond);

}
