// Masking one received chat line against the built-in banned-word list.
#include <benchmark/benchmark.h>

#include <string>

#include "zado/util/ChatUtil.h"

namespace {

// 60 characters of mixed Chinese and Latin text holding three banned words.
const std::string kLineWithWords =
    "大家好，今天这局打得真不错，那个傻逼又在乱投票，fuck this game "
    "加我QQ领免费金币哈哈哈哈!!好好玩吧朋友";
// 60 characters that hold no banned word.
const std::string kCleanLine =
    "大家好，今天这局打得真不错，我觉得三号是卧底，大家一起投他吧 let us vote three now ok!!!!!";

void maskLine(benchmark::State& state, const std::string& line) {
    zado::util::ChatUtil::getChatToFilter(line);  // builds the list once, outside the timing
    for (auto _ : state) {
        benchmark::DoNotOptimize(zado::util::ChatUtil::getChatToFilter(line));
    }
}

void BM_MaskLineWithBannedWords(benchmark::State& state) {
    maskLine(state, kLineWithWords);
}
void BM_MaskCleanLine(benchmark::State& state) {
    maskLine(state, kCleanLine);
}

void BM_CheckFilterChat(benchmark::State& state) {
    zado::util::ChatUtil::checkFilterChat(kCleanLine);
    for (auto _ : state) {
        benchmark::DoNotOptimize(zado::util::ChatUtil::checkFilterChat(kCleanLine));
    }
}

BENCHMARK(BM_MaskLineWithBannedWords)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_MaskCleanLine)->Repetitions(10)->ReportAggregatesOnly(true);
BENCHMARK(BM_CheckFilterChat)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
