// Benchmarks of the picture's plan (`tervez`) within the SVG's budget, on points uniform
// over a square and circles of 1 to 50 units spread over it, none of which holds them all:
// every shape of the decision, from everything drawn one by one to the density and the
// haze. The coordinates are full doubles, whose
// hovers carry second lines.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "svgkoltseg.h"
#include "terv.h"

namespace {

Feladvany feladvany(std::size_t pontDarab, std::size_t korDarab) {
    std::mt19937 veletlen(39);
    std::uniform_real_distribution<double> hol(-100, 100);
    std::uniform_real_distribution<double> sugar(1, 50);
    Feladvany f;
    f.pontFajl = "pontok.txt";
    f.korFajl = "korok.txt";
    for (std::size_t i = 0; i < pontDarab; ++i) {
        f.pontok.emplace_back(hol(veletlen), hol(veletlen));
    }
    for (std::size_t i = 0; i < korDarab; ++i) {
        f.korok.emplace_back(hol(veletlen), hol(veletlen), sugar(veletlen));
    }
    return f;
}

// Points, circles: 2000 and 200 all drawn one by one; 5000 and 1500 dots beside the haze;
// 9000 and 3000 the density and the haze; 1e6 and 1e5 more dots than can be drawn.
void tervezes(benchmark::State& state) {
    const Feladvany f = feladvany(static_cast<std::size_t>(state.range(0)),
                                  static_cast<std::size_t>(state.range(1)));
    const SvgKoltseg koltseg;
    for (auto _ : state) {
        const Terv t = tervez(f, koltseg);
        benchmark::DoNotOptimize(t.pontok.data());
    }
}
BENCHMARK(tervezes)
    ->Args({2000, 200})
    ->Args({5000, 1500})
    ->Args({9000, 3000})
    ->Args({1000000, 100000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
