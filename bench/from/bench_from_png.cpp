// From_PNGReadImage against libspng's bare decode of the same file, in the same run.
#include "bench_inputs.h"
#include "from/block_calls.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <spng.h>
#include <vector>

namespace {

// The floor: open the file and decode the whole picture, nothing else.
void spngBare(benchmark::State& state, const char* name, int fmt) {
    const std::string path = benchInputs() + name;
    // Kept across iterations: after the first round the resize finds enough room, so the floor
    // hardly includes any allocation.
    std::vector<unsigned char> out;
    for (auto _ : state) {
        FILE* f = std::fopen(path.c_str(), "rb");
        spng_ctx* ctx = spng_ctx_new(0);
        spng_set_png_file(ctx, f);
        size_t size = 0;
        // The size depends on the output format: 10 by 10 pixels need 300 bytes as RGB8 and 400 as
        // RGBA8. The file must be set before this, since the dimensions come from its header.
        spng_decoded_image_size(ctx, fmt, &size);
        out.resize(size);
        if (spng_decode_image(ctx, out.data(), size, fmt, 0)) state.SkipWithError("decode");
        // The context reads through the file, so it goes first and the file is closed after it.
        spng_ctx_free(ctx);
        std::fclose(f);
        benchmark::DoNotOptimize(out.data());
    }
}

void fromRead(benchmark::State& state, const char* name) {
    const std::string path = benchInputs() + name;
    for (auto _ : state) {
        HGLOBAL block = nullptr;
        int32_t unused, w, h, format;
        // A nonzero result means failure. The block handed back belongs to the caller and is freed
        // in each round.
        if (From_PNGReadImage(path.c_str(), &block, &unused, &w, &h, &format, 1, 300))
            state.SkipWithError("decode");
        GlobalFree(block);
    }
}

} // namespace

// Each floor is followed by the read of the same picture, so their times can be compared directly.
BENCHMARK_CAPTURE(spngBare, preview_rgb8, "preview.png", SPNG_FMT_RGB8)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fromRead, preview, "preview.png")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(spngBare, screenshot_rgba8, "screenshot.png", SPNG_FMT_RGBA8)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fromRead, screenshot_to_300, "screenshot.png")->Unit(benchmark::kMillisecond);
