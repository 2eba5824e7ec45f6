// Benchmarks of the aggregate layers of a picture of many points and circles: counting
// the points per cell, the circle outlines' haze, and the palette PNG of a density
// raster, on points uniform over a square and circles of 1 to 50 units spread over it.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "elrendezes.h"
#include "korraszter.h"
#include "png.h"
#include "suruseg.h"

namespace {

std::vector<Pont> negyzetben(std::size_t darab) {
    std::mt19937 veletlen(16);
    std::uniform_real_distribution<double> hol(-100, 100);
    std::vector<Pont> pontok;
    pontok.reserve(darab);
    for (std::size_t i = 0; i < darab; ++i) {
        pontok.emplace_back(hol(veletlen), hol(veletlen));
    }
    return pontok;
}

// The mapping of the square with a circle around it, as the benchmark's shapes have.
Lekepezes lekepezes() {
    return Lekepezes(hatarok({}, {Kor(0, 0, 145)}));
}

void surusegSzamolasa(benchmark::State& state) {
    const std::vector<Pont> pontok = negyzetben(static_cast<std::size_t>(state.range(0)));
    const Lekepezes m = lekepezes();
    const Racs r = Racs::rajzTerulet(m, 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(surusegSzamol(pontok, m, r));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(surusegSzamolasa)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);

void korvonalKod(benchmark::State& state) {
    std::mt19937 veletlen(16);
    std::uniform_real_distribution<double> hol(-100, 100);
    std::uniform_real_distribution<double> sugar(1, 50);
    std::vector<Kor> korok;
    for (long i = 0; i < state.range(0); ++i) {
        korok.emplace_back(hol(veletlen), hol(veletlen), sugar(veletlen));
    }
    const Lekepezes m = lekepezes();
    for (auto _ : state) {
        KorvonalRaszter kod(Racs::rajzTerulet(m, 2));
        for (const Kor& k : korok) {
            kod.hozzaad(m.oldalX(k.getkp().x), m.oldalY(k.getkp().y), m.hossz(k.getr()));
        }
        benchmark::DoNotOptimize(kod.kep());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(korvonalKod)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

// As many circles drawn from a thousand, as a file that repeats its circles has: the
// haze's work grows with the classes, not with the circles.
void korvonalKodIsmetelt(benchmark::State& state) {
    std::mt19937 veletlen(16);
    std::uniform_real_distribution<double> hol(-100, 100);
    std::uniform_real_distribution<double> sugar(1, 50);
    std::vector<Kor> ezer;
    ezer.reserve(1000);
    for (int i = 0; i < 1000; ++i) {
        ezer.emplace_back(hol(veletlen), hol(veletlen), sugar(veletlen));
    }
    const Lekepezes m = lekepezes();
    for (auto _ : state) {
        KorvonalRaszter kod(Racs::rajzTerulet(m, 2));
        for (long i = 0; i < state.range(0); ++i) {
            const Kor& k = ezer[static_cast<std::size_t>(i) % ezer.size()];
            kod.hozzaad(m.oldalX(k.getkp().x), m.oldalY(k.getkp().y), m.hossz(k.getr()));
        }
        benchmark::DoNotOptimize(kod.kep());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(korvonalKodIsmetelt)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);

// The raster of the density of that many points, 400 x 400 cells in 4 bits.
void surusegPng(benchmark::State& state) {
    const Lekepezes m = lekepezes();
    const Suruseg s = surusegSzamol(negyzetben(static_cast<std::size_t>(state.range(0))), m,
                                    Racs::rajzTerulet(m, 2));
    const auto osztalyok = surusegOsztalyok(s.legtobb);
    const IndexKep kep = surusegKep(s, osztalyok);
    const auto paletta = surusegPaletta(osztalyok);
    std::size_t meret = 0;
    for (auto _ : state) {
        const std::string uri = *pngAdatUri(kep, paletta);
        meret = uri.size();
        benchmark::DoNotOptimize(uri.data());
    }
    state.counters["bytes"] = static_cast<double>(meret);
}
BENCHMARK(surusegPng)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

}  // namespace
