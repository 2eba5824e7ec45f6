// Benchmarks of the library's hot paths: loading points and circles from files of 1e3 to
// 1e6 entries (listing included, to /dev/null) and as the picture reads them, reading numbers with
// and without the number reader, writing numbers, the containment test over a point list, and the
// search (with its threshold test, and as it was with the distance) set against a plain loop of the
// same tests over arrays.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "beolvasas.h"
#include "fajlforras.h"
#include "feltolt.h"
#include "kereses.h"
#include "szamiras.h"
#include "szamolvaso.h"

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
        std::string nev = "/tmp/korok_bench_" + std::to_string(getpid()) + "_" +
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

// Every number of a points file, by the standard extraction (0) or the number reader: as
// the console program's loaders read (1: a stream through the source buffer), on a
// stream of another kind (2: character by character), or as the picture reads (3: from
// the source buffer without a stream).
void szamokOlvasasa(benchmark::State& state) {
    const std::string& fajl = bemenetek.fajl(2, 100000);
    for (auto _ : state) {
        double v = 0;
        double osszeg = 0;
        if (state.range(0) == 3) {
            ForrasPuffer puffer(std::make_unique<FajlForras>(fajl));
            while (puffer.feherAtlep() && szamBeolvas(puffer, v) == std::ios_base::goodbit) {
                osszeg += v;
            }
        } else if (state.range(0) == 1) {
            ForrasPuffer puffer(std::make_unique<FajlForras>(fajl));
            std::ifstream be;
            be.imbue(olvasoLocale(puffer));
            be.std::ios::rdbuf(&puffer);
            while (be >> v) {
                osszeg += v;
            }
        } else {
            std::ifstream be;
            if (state.range(0) == 2) {
                be.imbue(olvasoLocale());
            }
            be.open(fajl);
            while (be >> v) {
                osszeg += v;
            }
        }
        benchmark::DoNotOptimize(osszeg);
    }
    state.SetItemsProcessed(state.iterations() * 200000);
}
BENCHMARK(szamokOlvasasa)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The picture's reading of a points file, with where it stopped, from the source buffer.
void kepPontjainakBeolvasasa(benchmark::State& state) {
    const std::string& fajl = bemenetek.fajl(2, state.range(0));
    std::vector<Pont> pontok;
    for (auto _ : state) {
        ForrasPuffer puffer(std::make_unique<FajlForras>(fajl));
        OlvasasVege vege;
        if (pontokOlvas(pontok, puffer, vege)) {
            state.SkipWithError("the points file cannot be read");
        }
        benchmark::DoNotOptimize(pontok.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(kepPontjainakBeolvasasa)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond);

// Numbers of the listings' kind, by the stream's own output (0) or the project's writer (1).
void szamokIrasa(benchmark::State& state) {
    std::mt19937_64 veletlen(5);
    std::uniform_real_distribution<double> koordinata(-1000, 1000);
    std::vector<double> szamok(100000);
    for (double& v : szamok) {
        v = std::round(koordinata(veletlen) * 1e4) / 1e4;
    }
    std::ostringstream ki;
    for (auto _ : state) {
        ki.str("");
        for (const double v : szamok) {
            if (state.range(0) == 1) {
                szamKiir(ki, v);
            } else {
                ki << v;
            }
        }
        benchmark::DoNotOptimize(ki.tellp());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(szamok.size()));
}
BENCHMARK(szamokIrasa)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The adversarial search: every point but the last lies in every circle, so each circle
// tests every point. 1e4 points and 1e3 circles make 1e7 tests; 1e5 circles, 1e9.
struct Kereses {
    std::vector<Pont> pontok;
    std::vector<Kor> korok;

    explicit Kereses(int korSzam = 1000) {
        std::mt19937_64 veletlen(11);
        std::uniform_real_distribution<double> belul(-0.5, 0.5);
        std::uniform_real_distribution<double> kozep(-0.1, 0.1);
        std::uniform_real_distribution<double> sugar(1, 2);
        for (int i = 0; i < 9999; ++i) {
            pontok.emplace_back(belul(veletlen), belul(veletlen));
        }
        pontok.emplace_back(1000, 1000);
        for (int i = 0; i < korSzam; ++i) {
            korok.emplace_back(kozep(veletlen), kozep(veletlen), sugar(veletlen));
        }
    }
};
const Kereses kereses;
constexpr std::int64_t keresesTesztjei = std::int64_t{10000} * 1000;

// The search of kereses.h, as the picture program runs it: the first circle that holds
// every point, with each circle's first point outside it.
void keresesAProgrammal(benchmark::State& state) {
    for (auto _ : state) {
        const Valasz valasz = valaszKeres(kereses.korok, kereses.pontok);
        benchmark::DoNotOptimize(valasz.kor);
    }
    state.SetItemsProcessed(state.iterations() * keresesTesztjei);
}
BENCHMARK(keresesAProgrammal)->Unit(benchmark::kMillisecond);

// The search as it was before the threshold test: the distance and the comparison for each
// test, so that one run shows the figures before and after.
void keresesTavolsaggal(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t talalt = kereses.korok.size();
        for (std::size_t i = 0; i < kereses.korok.size(); ++i) {
            const Kor& k = kereses.korok[i];
            std::size_t j = 0;
            while (j < kereses.pontok.size() && k.rajtaVane(kereses.pontok[j])) {
                ++j;
            }
            if (j == kereses.pontok.size()) {
                talalt = i;
                break;
            }
        }
        benchmark::DoNotOptimize(talalt);
    }
    state.SetItemsProcessed(state.iterations() * keresesTesztjei);
}
BENCHMARK(keresesTavolsaggal)->Unit(benchmark::kMillisecond);

// The same tests as a plain loop over arrays of coordinates: the same formula, one test
// at a time, the first point outside ends a circle.
void simaCiklus(benchmark::State& state, const Kereses& feladat, std::int64_t tesztek) {
    std::vector<double> px;
    std::vector<double> py;
    for (const Pont& p : feladat.pontok) {
        px.push_back(p.x);
        py.push_back(p.y);
    }
    std::vector<double> kx;
    std::vector<double> ky;
    std::vector<double> kr;
    for (const Kor& k : feladat.korok) {
        kx.push_back(k.getkp().x);
        ky.push_back(k.getkp().y);
        kr.push_back(k.getr());
    }
    for (auto _ : state) {
        std::size_t talalt = kx.size();
        for (std::size_t i = 0; i < kx.size(); ++i) {
            std::size_t j = 0;
            while (j < px.size()) {
                const double dx = kx[i] - px[j];
                const double dy = ky[i] - py[j];
                if (!(std::sqrt(dx * dx + dy * dy) <= kr[i])) {
                    break;
                }
                ++j;
            }
            if (j == px.size()) {
                talalt = i;
                break;
            }
        }
        benchmark::DoNotOptimize(talalt);
    }
    state.SetItemsProcessed(state.iterations() * tesztek);
}

void keresesSimaCiklussal(benchmark::State& state) {
    simaCiklus(state, kereses, keresesTesztjei);
}
BENCHMARK(keresesSimaCiklussal)->Unit(benchmark::kMillisecond);

// 1e4 points and 1e5 circles, 1e9 tests: the program's search and the plain loop
// (bench/pace.py sets one against the other).
const Kereses& nagyKereses() {
    static const Kereses k(100000);
    return k;
}
constexpr std::int64_t nagyKeresesTesztjei = std::int64_t{10000} * 100000;

void nagyKeresesAProgrammal(benchmark::State& state) {
    const Kereses& k = nagyKereses();
    for (auto _ : state) {
        const Valasz valasz = valaszKeres(k.korok, k.pontok);
        benchmark::DoNotOptimize(valasz.kor);
    }
    state.SetItemsProcessed(state.iterations() * nagyKeresesTesztjei);
}
BENCHMARK(nagyKeresesAProgrammal)->Unit(benchmark::kMillisecond);

void nagyKeresesSimaCiklussal(benchmark::State& state) {
    simaCiklus(state, nagyKereses(), nagyKeresesTesztjei);
}
BENCHMARK(nagyKeresesSimaCiklussal)->Unit(benchmark::kMillisecond);

// The other extreme: 1e5 circles that each fail at the first point, by the program's
// search (0), whose threshold costs a few square roots a circle, or by the distance (1).
void elsoPontonBukik(benchmark::State& state) {
    std::mt19937_64 veletlen(13);
    std::uniform_real_distribution<double> kozep(-0.1, 0.1);
    std::uniform_real_distribution<double> sugar(1, 2);
    std::vector<Kor> korok;
    korok.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        korok.emplace_back(kozep(veletlen), kozep(veletlen), sugar(veletlen));
    }
    const std::vector<Pont> pontok = {Pont(1000, 1000), Pont(0, 0)};
    for (auto _ : state) {
        std::size_t kulsok = 0;
        for (const Kor& k : korok) {
            kulsok +=
                state.range(0) == 0 ? elsoKulsoPont(k, pontok) : (k.rajtaVane(pontok[0]) ? 1 : 0);
        }
        benchmark::DoNotOptimize(kulsok);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(korok.size()));
}
BENCHMARK(elsoPontonBukik)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
