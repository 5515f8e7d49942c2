// What a school-service reply costs before it reaches the prompt: the nesting check every reply
// passes, then the parse of a real country list; and what the hostile reply of two million levels
// (4 MB, under the size limit) would cost if it were parsed. The check should stay well under a
// millisecond for the deep reply (it stops at the 33rd level) and a few for a 4 MB one it must read
// to the end, far below what parsing the deep reply costs.

#include "app/web/Rest.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

std::string const& deepReply()
{
    static std::string const text = std::string(2'000'000, '[') + std::string(2'000'000, ']');
    return text;
}

std::string const& countryList()
{
    static std::string const text = [] {
        std::string list = "{\"a\":[";
        for (int i = 0; i < 200; ++i)
            list += (i ? "," : "") + std::string("{\"resellerId\":") + std::to_string(i) + ",\"resellerName\":\"Country " + std::to_string(i) + "\"}";
        return list + "]}";
    }();
    return text;
}

void BM_DeepReplyRefusedByTheCheck(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(API::Rest::nestedDeeperThan(deepReply(), API::Rest::kMaxReplyDepth));
}
BENCHMARK(BM_DeepReplyRefusedByTheCheck)->Unit(benchmark::kMillisecond);

// The check's own worst case: a 4 MB reply it must read to the end.
void BM_ShallowReplyOf4MBChecked(benchmark::State& state)
{
    static std::string const text = "[" + std::string(4'000'000, ' ') + "]";
    for (auto _ : state)
        benchmark::DoNotOptimize(API::Rest::nestedDeeperThan(text, API::Rest::kMaxReplyDepth));
}
BENCHMARK(BM_ShallowReplyOf4MBChecked)->Unit(benchmark::kMillisecond);

void BM_DeepReplyParsedWhole(benchmark::State& state)
{
    for (auto _ : state) {
        auto reply = nlohmann::ordered_json::parse(deepReply(), nullptr, false);
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(BM_DeepReplyParsedWhole)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CountryListCheckedAndParsed(benchmark::State& state)
{
    for (auto _ : state) {
        bool deep = API::Rest::nestedDeeperThan(countryList(), API::Rest::kMaxReplyDepth);
        auto reply = nlohmann::ordered_json::parse(countryList(), nullptr, false);
        benchmark::DoNotOptimize(deep);
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK(BM_CountryListCheckedAndParsed)->Unit(benchmark::kMicrosecond);

}
