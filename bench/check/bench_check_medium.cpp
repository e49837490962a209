// start-check on big media: catalogues and archives of 1,000 to 100,000 templates, with
// previews for none, some or all of them.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <cstdlib>
#include <string>

#include "check/medium_check.h"
#include "platform/host_path.h"

namespace {

// The medium of `count` templates with `previews` previews, made on first use.
std::string mediumOf(int count, int previews) {
    const std::string folder = std::string(CHECK_BENCH_MEDIA) + "/" + std::to_string(count) + "_" +
                               std::to_string(previews);
    // For 10000 templates and 0 previews the folder ends in "/10000_0", so each pair of arguments
    // gets a medium of its own and no run reads another's files.
    const std::string make = "/usr/bin/python3 " CHECK_BENCH_SCRIPT " " + folder + " " +
                             std::to_string(count) + " " + std::to_string(previews);
    // Without its medium a run would time the wrong thing, so a failed script ends the whole
    // process.
    if (std::system(make.c_str()) != 0) std::abort();
    return folder;
}

void BM_CheckMedium(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const std::string folder = mediumOf(count, static_cast<int>(state.range(1)));
    // checkMedium() takes no path, so the process-wide current directory and program folder are
    // both pointed at the medium first, outside the timed loop.
    QDir::setCurrent(QString::fromStdString(folder));
    hostpath::setProgramFolder(folder + "/");
    for (auto _ : state) {
        const check::MediumReport report = check::checkMedium();
        // Each template must be listed and be found in the archive; a shorter report would look
        // like a faster check.
        if (report.templates.size() != static_cast<std::size_t>(count) ||
            report.count(check::Source::Archive) != report.templates.size())
            state.SkipWithError("the medium was not read whole");
        benchmark::DoNotOptimize(report.findings.size());
    }
    // Throughput counts templates, not checks: 5 iterations over 10000 templates give 50000 items.
    state.SetItemsProcessed(state.iterations() * count);
}
// Arguments: templates, previews.
BENCHMARK(BM_CheckMedium)
    ->Args({1000, 1000})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1000})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so this must come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
