// Benchmarks of the library's hot paths: loading points and circles from files of 1e3 to
// 1e6 entries (listing included, to /dev/null), and the containment test over a point list.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "feltolt.h"

namespace {

// Sends std::cout to /dev/null while a benchmark runs, so that the listing costs what a
// write to a file costs and the benchmark's own report stays readable.
class KimenetElnyelo {
public:
    KimenetElnyelo() : regi_(std::cout.rdbuf(semmi_.rdbuf())) {}
    ~KimenetElnyelo() { std::cout.rdbuf(regi_); }
    KimenetElnyelo(const KimenetElnyelo&) = delete;
    KimenetElnyelo& operator=(const KimenetElnyelo&) = delete;

private:
    std::ofstream semmi_{"/dev/null"};
    std::streambuf* regi_;
};

// Input files, made once per size and removed when the process ends.
class BemenetiFajlok {
public:
    ~BemenetiFajlok() {
        for (const auto& [kulcs, nev] : fajlok_) {
            std::remove(nev.c_str());
        }
    }

    const std::string& fajl(int szamokEgySorban, std::int64_t sorok) {
        const auto kulcs = std::make_pair(szamokEgySorban, sorok);
        auto talalt = fajlok_.find(kulcs);
        if (talalt == fajlok_.end()) {
            talalt = fajlok_.emplace(kulcs, megir(szamokEgySorban, sorok)).first;
        }
        return talalt->second;
    }

private:
    static std::string megir(int szamokEgySorban, std::int64_t sorok) {
        const std::string nev = "/tmp/korok_bench_" + std::to_string(getpid()) + "_" +
                                std::to_string(szamokEgySorban) + "_" + std::to_string(sorok);
        std::ofstream ki(nev);
        std::mt19937_64 veletlen(42);
        std::uniform_real_distribution<double> koordinata(-1000, 1000);
        std::uniform_real_distribution<double> sugar(0.5, 2000);
        for (std::int64_t i = 0; i < sorok; ++i) {
            ki << koordinata(veletlen) << ' ' << koordinata(veletlen);
            if (szamokEgySorban == 3) {
                ki << ' ' << sugar(veletlen);
            }
            ki << '\n';
        }
        return nev;
    }

    std::map<std::pair<int, std::int64_t>, std::string> fajlok_;
};

BemenetiFajlok bemenetek;

void pontokBetoltese(benchmark::State& state) {
    const std::string& fajl = bemenetek.fajl(2, state.range(0));
    std::vector<Pont> pontok;
    const KimenetElnyelo elnyelo;
    for (auto _ : state) {
        feltoltPont(pontok, fajl);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(pontokBetoltese)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);

void korokBetoltese(benchmark::State& state) {
    const std::string& fajl = bemenetek.fajl(3, state.range(0));
    std::vector<Kor> korok;
    const KimenetElnyelo elnyelo;
    for (auto _ : state) {
        feltoltKor(korok, fajl);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(korokBetoltese)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

void rajtaVaneEgyListan(benchmark::State& state) {
    std::mt19937_64 veletlen(7);
    std::uniform_real_distribution<double> koordinata(-1, 1);
    std::vector<Pont> pontok;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        pontok.emplace_back(koordinata(veletlen), koordinata(veletlen));
    }
    const Kor k(0, 0, 1);
    for (auto _ : state) {
        int benne = 0;
        for (const Pont& p : pontok) {
            benne += k.rajtaVane(p) ? 1 : 0;
        }
        benchmark::DoNotOptimize(benne);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(rajtaVaneEgyListan)->RangeMultiplier(10)->Range(1000, 1000000);

}  // namespace

BENCHMARK_MAIN();
