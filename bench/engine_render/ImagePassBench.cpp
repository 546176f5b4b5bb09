// Each image pass on a 270 x 480 and a 540 x 960 frame, and the pie fill on a 64 x 64
// and a 512 x 512 texture, side by side. Reports the time per pixel (within 1.5x between
// the sizes) and the heap allocations per call after the first (target 0).

#include <benchmark/benchmark.h>

#include <functional>

#include "engine/render/Image.h"
#include "engine/render/ImagePasses.h"
#include "services/util/MathUtil.h"
#include "support/CountingAllocator.h"

namespace {

using engine::Image;

// A frame with some bright spots and edges, like a scene with lights and labels.
Image MakeFrame(int w, int h) {
    // The pattern is made of 24 x 24 pixel blocks, with one diagonal of blocks in seven bright:
    // blocks (0, 0), (7, 0) and (3, 4) are, block (1, 0) is not. The block size does not scale
    // with the frame, so both sizes have about the same share of edges per pixel.
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool bright = ((x / 24) + (y / 24)) % 7 == 0;
            // The gradient stays below 256 before the cast: at x = 269 of 270 it is 269 * 255 /
            // 270 = 254.
            image.Set(x, y, bright ? engine::Rgba8{250, 245, 230, 255}
                                   : engine::Rgba8{static_cast<uint8_t>(x * 255 / w), static_cast<uint8_t>(y * 255 / h), 90, 255});
        }
    return image;
}

// Needs two arguments per run, width then height. The pass is called once untimed, then once per
// iteration with the same two images, so storage kept in dst carries over from call to call.
void RunPass(benchmark::State& state, const std::function<void(const Image&, Image&)>& pass) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const Image src = MakeFrame(w, h);
    Image dst;
    pass(src, dst);  // the first call sizes the scratch images
    int64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        pass(src, dst);
        allocations += scope.Count();
        // Makes the result count as used, so the compiler cannot drop the work behind it.
        benchmark::DoNotOptimize(dst.Pixels().data());
    }
    state.counters["allocs_per_call"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // The flags turn pixels per iteration into a rate and then invert it: 270 x 480 is 129,600
    // pixels, so a call of 1.296 ms reports 10 ns.
    state.counters["seconds_per_pixel"] = benchmark::Counter(static_cast<double>(w) * h,
                                                            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Copy(benchmark::State& s) { RunPass(s, [](const Image& a, Image& b) { engine::CopyImage(a, b); }); }
void BM_RadialBlur(benchmark::State& s) {
    RunPass(s, [](const Image& a, Image& b) { engine::RadialBlurPass(a, b, {20, 1, 2.2f}); });
}
void BM_GlowMask(benchmark::State& s) {
    RunPass(s, [](const Image& a, Image& b) { engine::GlowMaskPass(a, b, engine::Color::White(), 0.88f); });
}
void BM_Glow(benchmark::State& s) {
    // Lives outside the lambda so that what it holds survives between calls; a local one would
    // start afresh every time.
    engine::GlowPass glow;
    RunPass(s, [&glow](const Image& a, Image& b) { glow.Run(a, b, 0.8f); });
}
void BM_Fog(benchmark::State& s) {
    // Each of the four rows takes one corner ray in its first three columns; the fourth column
    // keeps its default.
    engine::Mat4 corners;
    const float rays[4][3] = {{-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) corners.At(r, c) = rays[r][c];
    RunPass(s, [corners](const Image& a, Image& b) { engine::FogPass(a, b, corners, {0.8f, 0.85f, 0.9f, 1}, 0.5f); });
}
void BM_Fxaa(benchmark::State& s) {
    RunPass(s, [](const Image& a, Image& b) {
        engine::FxaaPass(a, b, {1.0f / static_cast<float>(a.Width()), 1.0f / static_cast<float>(a.Height())});
    });
}

void BM_FillPie(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Image texture(n, n);
    services::MathUtil::FillPie(texture, {1, 1, 1, 1}, {0, 0, 0, 0}, 200);  // grows the shared buffer
    int64_t allocations = 0;
    // The angle changes between calls, 0, 37, 74 and on, so the time is not that of a single
    // slice.
    float degrees = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        services::MathUtil::FillPie(texture, {1, 1, 1, 1}, {0, 0, 0, 0}, degrees);
        allocations += scope.Count();
        degrees = degrees >= 350 ? 10 : degrees + 37;
        benchmark::DoNotOptimize(texture.Pixels().data());
    }
    state.counters["allocs_per_call"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["seconds_per_pixel"] = benchmark::Counter(static_cast<double>(n) * n,
                                                            benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Copy)->Args({270, 480})->Args({540, 960});
BENCHMARK(BM_RadialBlur)->Args({270, 480})->Args({540, 960});
BENCHMARK(BM_GlowMask)->Args({270, 480})->Args({540, 960});
BENCHMARK(BM_Glow)->Args({270, 480})->Args({540, 960});
BENCHMARK(BM_Fog)->Args({270, 480})->Args({540, 960});
BENCHMARK(BM_Fxaa)->Args({270, 480})->Args({540, 960});
BENCHMARK(BM_FillPie)->Arg(64)->Arg(512);
