// From a selection change to the painted preview, against libspng's bare decode of the same file
// in the same run; and the arrow key held over a long catalogue.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSignalBlocker>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <spng.h>
#include <vector>

#include "app/start1.h"
#include "catalogue/tree_view.h"
#include "platform/heap_reuse.h"
#include "platform/host_path.h"
#include "toolkit/application.h"
#include "toolkit/bitmap_file.h"
#include "toolkit/font_substitutes.h"

namespace {

// Rows under the first heading of the benchmark's catalogue (bench/inputs.py).
enum Row { PreviewA, PreviewB, ShotA, ShotB };
constexpr int kCatalogue = 1; // the second heading: 2,000 entries

std::string shot(const char* name) {
    return *hostpath::toHost(hostpath::programFolder()) + "shots/" + name;
}

struct CtxFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The floor: open the file and decode the whole picture, nothing else.
void spngBare(benchmark::State& state, const char* name, int format) {
    const std::string path = shot(name);
    std::vector<unsigned char> out;
    for (auto _ : state) {
        const std::unique_ptr<std::FILE, FileClose> file(std::fopen(path.c_str(), "rb"));
        const std::unique_ptr<spng_ctx, CtxFree> ctx(spng_ctx_new(0));
        spng_set_png_file(ctx.get(), file.get());
        size_t size = 0;
        spng_decoded_image_size(ctx.get(), format, &size);
        out.resize(size);
        if (spng_decode_image(ctx.get(), out.data(), size, format, 0))
            state.SkipWithError("decode");
        benchmark::DoNotOptimize(out.data());
    }
}

TFormAuswahl& window() {
    static TFormAuswahl* form = [] {
        auto* made = new TFormAuswahl;
        made->show();
        if (!QTest::qWaitForWindowExposed(made)) std::abort();
        made->TreeView->setFocus();
        return made;
    }();
    return *form;
}

QModelIndex entry(int heading, int row) {
    const QAbstractItemModel* model = window().TreeView->model();
    return model->index(row, 0, model->index(heading, 0));
}

// Two entries with the same picture under two names, so every run is a real change. The tree's
// own move and repaint are left out of the time: what is timed is the selection-change handler
// and the painting of the preview.
void selectionToPaint(benchmark::State& state, Row first) {
    TFormAuswahl& form = window();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            const QSignalBlocker quiet(form.TreeView->selectionModel());
            form.TreeView->setCurrentIndex(entry(0, first + (step++ & 1)));
        }
        form.TreeView->viewport()->repaint();
        state.ResumeTiming();
        form.TreeViewChange();
        form.ImageVorschau->repaint();
    }
    if (!form.ImageVorschau->isVisible()) state.SkipWithError("no preview shown");
}

// The frame's share: "quer.bmp" read and decoded by Qt's BMP reader, as every preview does.
void frameLoad(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(loadBitmapFile("quer.bmp"));
}

// One auto-repeated arrow key: the move, the preview and every paint it causes. The longest
// step is what a held key would feel as a stall.
void arrowKeyHeld(benchmark::State& state) {
    TFormAuswahl& form = window();
    const int entries =
        form.TreeView->model()->rowCount(form.TreeView->model()->index(kCatalogue, 0));
    form.TreeView->setCurrentIndex(entry(kCatalogue, 0));
    QApplication::processEvents();
    double longest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(form.TreeView, Qt::Key_Down);
        QApplication::processEvents();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        longest = std::max(longest, took.count());
        if (form.TreeView->currentIndex() == entry(kCatalogue, entries - 1)) {
            state.PauseTiming();
            form.TreeView->setCurrentIndex(entry(kCatalogue, 0));
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.counters["longest_step_ms"] = longest;
}

// The console report, then each preview's time as a multiple of its bare decode (the median
// when repetitions are asked for), in wall-clock and in CPU time.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                m_times[run.run_name.str()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        ratio("spngBare/preview_rgb8", "selectionToPaint/preview_300x210", 1.15);
        ratio("spngBare/screenshot_rgba8", "selectionToPaint/screenshot_4000x3000", 1.2);
    }

private:
    struct Times {
        double real;
        double cpu;
    };
    void ratio(const std::string& floor, const std::string& preview, double limit) const {
        const auto f = m_times.find(floor);
        const auto p = m_times.find(preview);
        if (f == m_times.end() || p == m_times.end()) return;
        std::printf("%s / %s: %.3f wall, %.3f CPU (limit %.2f)\n", preview.c_str(), floor.c_str(),
                    p->second.real / f->second.real, p->second.cpu / f->second.cpu, limit);
    }
    std::map<std::string, Times> m_times;
};

} // namespace

BENCHMARK_CAPTURE(spngBare, preview_rgb8, "preview.png", SPNG_FMT_RGB8)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(selectionToPaint, preview_300x210, PreviewA)->Unit(benchmark::kMillisecond);
BENCHMARK(frameLoad)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(spngBare, screenshot_rgba8, "screenshot.png", SPNG_FMT_RGBA8)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(selectionToPaint, screenshot_4000x3000, ShotA)->Unit(benchmark::kMillisecond);
BENCHMARK(arrowKeyHeld)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    keepFreedMemoryForReuse(); // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    installFontSubstitutes();
    application::setTitle(QStringLiteral("Start"));
    const std::string program = *hostpath::toHost(hostpath::programFolder());
    const std::string make =
        "/usr/bin/python3 " PREVIEW_BENCH_INPUTS " preview " + program + " " + PREVIEW_BENCH_MEDIUM;
    if (std::system(make.c_str()) != 0) return 1;
    QDir::setCurrent(QStringLiteral(PREVIEW_BENCH_MEDIUM));
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
