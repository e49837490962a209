// Opening and searching large archives, and retrieving a 100 MB entry against `unzip -p`.
#include "bench_inputs.h"
#include "from/block_calls.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/peak_memory.h"

namespace {

void openFindClose(benchmark::State& state) {
    const auto count = state.range(0);
    const std::string path = benchInputs() + "archive_" + std::to_string(count) + ".zip";
    char lookup[64];
    // Looks for the middle entry: a count of 1000 gives "D:\Vorlagen\Vorlage000500.xls", 29
    // characters, well within the buffer. The name is built before the loop so that formatting it
    // is not timed.
    std::snprintf(lookup, sizeof lookup, "D:\\Vorlagen\\Vorlage%06ld.xls", long(count / 2));
    for (auto _ : state) {
        // Opening and closing belong to the measured work, so nothing kept in an open archive
        // carries over to the next round.
        const int32_t archive = From_OpenFile(path.c_str());
        if (From_FindFirstFile(archive, lookup) < 0) state.SkipWithError("not found");
        From_CloseFile(archive);
    }
}

void retrieve100MB(benchmark::State& state) {
    const std::string path = benchInputs() + "big.zip";
    for (auto _ : state) {
        const int32_t archive = From_OpenFile(path.c_str());
        HGLOBAL block = From_RetrieveFile(archive, From_FindFirstFile(archive, "big.txt"));
        // The block is still used after this, so it has to outlive the archive it came from.
        From_CloseFile(archive);
        if (GlobalSize(block) != 100'000'000) state.SkipWithError("retrieve");
        // Freed every round, so that 100 MB blocks do not pile up over the iterations.
        GlobalFree(block);
    }
}

void unzipToDevNull(benchmark::State& state) {
    // The output is discarded, so no disk write is timed, but starting the shell and unzip is.
    const std::string cmd = "unzip -p " + benchInputs() + "big.zip big.txt > /dev/null";
    for (auto _ : state)
        if (std::system(cmd.c_str()) != 0) state.SkipWithError("unzip");
}

// Peak memory above the entry's size, measured in a fresh child so earlier peaks do not count.
void retrievePeakMemory(benchmark::State& state) {
    const std::string path = benchInputs() + "big.zip";
    double extraMiB = 0;
    for (auto _ : state) {
        extraMiB = peakGrowthInChildMiB(
            [&] {
                // Runs in the child, which ends right after measuring, so neither the archive nor
                // the block is released here.
                const int32_t archive = From_OpenFile(path.c_str());
                return From_RetrieveFile(archive, From_FindFirstFile(archive, "big.txt"));
            },
            [](HGLOBAL block) { return GlobalSize(block) / 1048576.0; });
        if (extraMiB < 0) state.SkipWithError("child");
    }
    state.counters["peak_above_entry_MiB"] = extraMiB;
}

} // namespace

BENCHMARK(openFindClose)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(retrieve100MB)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(unzipToDevNull)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(retrievePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
