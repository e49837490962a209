// Taking a 100 MB deflated template out of the archive until the shell is asked to open it,
// against `unzip -o` of the same entry, and the peak memory above the entry's size.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/desktop_seam.h"
#include "templates/extract_and_open.h"

#include "bench/peak_memory.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kEntry = "Gross.startbench";
constexpr std::size_t kEntryBytes = 100'000'000;

const fs::path& inputs() {
    static const fs::path folder = EXTRACT_BENCH_INPUTS;
    return folder;
}

// Text much like a spreadsheet exported as text, deflated about 3 : 1 by `zip`.
void makeArchive() {
    const fs::path archive = inputs() / "vorlagen.dat";
    if (fs::exists(archive)) return;
    fs::create_directories(inputs());
    const fs::path entry = inputs() / kEntry;
    {
        std::ofstream out(entry, std::ios::binary);
        std::mt19937 random(7);
        const char* words[] = {"Ausgaben", "monatliche", "Vorlage", "Euro", "Summe", "Zeile"};
        std::string text;
        while (text.size() < kEntryBytes) {
            for (int i = 0; i < 8; ++i)
                (text += words[random() % 6]) += ';';
            text += std::to_string(random() % 1000000000) + "\r\n";
        }
        text.resize(kEntryBytes);
        out << text;
    }
    const std::string zip = "cd '" + inputs().string() + "' && zip -q vorlagen.dat " + kEntry;
    if (std::system(zip.c_str()) != 0) std::abort();
    fs::remove(entry);
}

// The shell is asked to open the copy in a desktop that has no application for it; its
// warning is swallowed here, so each run ends where the shell has answered.
class SilentDesktop final : public desktop::Seam {
public:
    void showDialog(const desktop::Dialog&) override {}
    void beep(UINT) override {}
    void setWaitCursor(bool) override {}
};

// A home for the copies and an empty desktop, made before the first GIO call.
const fs::path& setUp() {
    static const fs::path home = [] {
        makeArchive();
        const fs::path h = inputs() / "home";
        fs::create_directories(h / "desktop");
        setenv("HOME", h.c_str(), 1);
        for (const char* variable : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME"})
            setenv(variable, (h / "desktop").c_str(), 1);
        static SilentDesktop silent;
        desktop::installSeam(&silent);
        return h;
    }();
    return home;
}

fs::path copyPath() {
    return setUp() / "programme" / "mustervorlagen" / kEntry;
}

std::string archive() {
    return (inputs() / "vorlagen.dat").string();
}

void check(benchmark::State& state) {
    if (fs::file_size(copyPath()) != kEntryBytes) state.SkipWithError("wrong copy");
}

// In a fresh child, so that earlier peaks do not count; first, so that the child is forked
// before this process has started GIO's threads.
void peakMemoryAboveEntry(benchmark::State& state) {
    setUp();
    double extraMiB = 0;
    for (auto _ : state) {
        extraMiB = peakGrowthInChildMiB(
            [] {
                extractAndOpenFrom(archive(), kEntry);
                return 0;
            },
            [](int) { return kEntryBytes / 1048576.0; });
        if (extraMiB < 0) state.SkipWithError("child");
    }
    state.counters["peak_above_entry_MiB"] = extraMiB;
}

// The first time a template is opened: no copy yet.
void extractFresh(benchmark::State& state) {
    setUp();
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(copyPath());
        state.ResumeTiming();
        extractAndOpenFrom(archive(), kEntry);
    }
    check(state);
}

// Opened again: the earlier, unchanged copy is compared and replaced.
void extractOverTheEarlierCopy(benchmark::State& state) {
    setUp();
    extractAndOpenFrom(archive(), kEntry);
    for (auto _ : state)
        extractAndOpenFrom(archive(), kEntry);
    check(state);
}

void unzipOverwrite(benchmark::State& state) {
    const std::string command = "unzip -o -q '" + archive() + "' " + kEntry + " -d '" +
                                copyPath().parent_path().string() + "'";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("unzip");
    check(state);
}

} // namespace

BENCHMARK(peakMemoryAboveEntry)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(extractFresh)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(extractOverTheEarlierCopy)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(unzipOverwrite)->Unit(benchmark::kMillisecond)->Iterations(5);
