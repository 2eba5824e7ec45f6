// Benchmarks of the picture's tree of points: building it, its memory beside the list,
// and the search through it against the plain search, on the adversarial shape (every
// circle fails only at the last point) and on circles whose first point outside lies
// anywhere in the list.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <vector>

#include "kereses.h"
#include "pontfa.h"

namespace {

// Points inside every circle of the shape but the last, which lies outside them all.
std::vector<Pont> tamadoPontok(std::size_t darab) {
    std::mt19937 veletlen(24);
    std::uniform_real_distribution<double> hol(-0.5, 0.5);
    std::vector<Pont> p;
    p.reserve(darab);
    for (std::size_t i = 0; i + 1 < darab; ++i) {
        p.emplace_back(hol(veletlen), hol(veletlen));
    }
    p.emplace_back(1000, 1000);
    return p;
}

std::vector<Kor> tamadoKorok(std::size_t darab) {
    std::mt19937 veletlen(25);
    std::uniform_real_distribution<double> kp(-0.1, 0.1);
    std::uniform_real_distribution<double> sugar(1, 2);
    std::vector<Kor> k;
    for (std::size_t i = 0; i < darab; ++i) {
        k.emplace_back(kp(veletlen), kp(veletlen), sugar(veletlen));
    }
    return k;
}

// Points uniform over a square and circles of radius 1 to 150 spread over it: a circle
// fails at a point anywhere in the list, and the tree's boxes are cut by its outline.
std::vector<Pont> negyzetPontok(std::size_t darab) {
    std::mt19937 veletlen(26);
    std::uniform_real_distribution<double> hol(-100, 100);
    std::vector<Pont> p;
    for (std::size_t i = 0; i < darab; ++i) {
        p.emplace_back(hol(veletlen), hol(veletlen));
    }
    return p;
}

std::vector<Kor> nagyKorok(std::size_t darab) {
    std::mt19937 veletlen(27);
    std::uniform_real_distribution<double> kp(-100, 100);
    std::uniform_real_distribution<double> sugar(100, 150);
    std::vector<Kor> k;
    for (std::size_t i = 0; i < darab; ++i) {
        k.emplace_back(kp(veletlen), kp(veletlen), sugar(veletlen));
    }
    return k;
}

// Building the tree; bytes/point is its memory beside the list.
void faEpitese(benchmark::State& state) {
    const std::vector<Pont> p = negyzetPontok(static_cast<std::size_t>(state.range(0)));
    std::size_t bajtok = 0;
    for (auto _ : state) {
        const PontFa fa(p);
        bajtok = fa.bajtok();
        benchmark::DoNotOptimize(bajtok);
    }
    state.counters["bytes/point"] = static_cast<double>(bajtok) / static_cast<double>(p.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(faEpitese)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);

// The search's answer over 1e5 circles of the adversarial shape: with the tree (arg 1),
// and plainly (arg 0, at 1e4 points only: 1e9 tests).
void tamadoKereses(benchmark::State& state) {
    const std::vector<Pont> p = tamadoPontok(static_cast<std::size_t>(state.range(0)));
    const std::vector<Kor> k = tamadoKorok(100000);
    for (auto _ : state) {
        const Valasz v = state.range(1) != 0 ? valaszKeresFaval(k, p) : valaszKeres(k, p);
        benchmark::DoNotOptimize(v.elsoKulso.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(k.size()));
}
BENCHMARK(tamadoKereses)
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

// Each circle's first point outside through the tree, from no guess, where it lies
// anywhere: the walk of the boxes that the outline cuts.
void elsoKulsoFaval(benchmark::State& state) {
    const std::vector<Pont> p = negyzetPontok(static_cast<std::size_t>(state.range(0)));
    const std::vector<Kor> k = nagyKorok(10000);
    const PontFa fa(p);
    for (auto _ : state) {
        std::size_t osszeg = 0;
        for (const Kor& kor : k) {
            osszeg += state.range(1) != 0 ? fa.elsoKulsoPont(kor) : elsoKulsoPont(kor, p);
        }
        benchmark::DoNotOptimize(osszeg);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(k.size()));
}
BENCHMARK(elsoKulsoFaval)
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
