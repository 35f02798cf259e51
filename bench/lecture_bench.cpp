// Reading speed of the text-file reader against a bare stream loop, and the
// cost of the pause on a huge seekable input against an empty one.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "donnees.h"
#include "pupitre/console/saisie.h"

namespace {

// The data files, made once per run in a folder of their own.
struct Donnees {
    // Every path is set before any file is written. The process id in the folder name keeps two
    // runs going at the same time out of each other's files.
    Donnees() {
        const char* base = std::getenv("TMPDIR");
        // An unset or empty TMPDIR falls back to /tmp: process 1234 then works in
        // /tmp/pupitre-bench-1234.
        dossier = std::filesystem::path(base && *base ? base : "/tmp") / ("pupitre-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(dossier);
        entiers = (dossier / "entiers").string();
        mots = (dossier / "mots").string();
        flottants = (dossier / "flottants").string();
        reels = (dossier / "reels").string();
        grands = (dossier / "grands").string();
        virgules = (dossier / "virgules").string();
        vide = (dossier / "vide").string();
        creux = (dossier / "creux").string();
        // The generator's seed is constant, so each run reads the same 300000 values, ten to a
        // line, which makes 30000 lines per file.
        bench::generer(bench::Sorte::entiers, 300000, entiers);
        bench::generer(bench::Sorte::mots, 300000, mots);
        bench::generer(bench::Sorte::flottants, 300000, flottants);
        bench::generer(bench::Sorte::reels, 300000, reels);
        bench::generer(bench::Sorte::grands, 300000, grands);
        bench::generer(bench::Sorte::virgules, 300000, virgules);
        // The unnamed stream creates the file and closes it at the end of the statement, leaving
        // it empty.
        std::ofstream{vide};
        // ftruncate sets the length without writing any data, and the gap reads back as zero
        // bytes. The cast comes before the shift because 8 << 30, or 8589934592, does not fit in a
        // 32-bit int.
        int fd = ::open(creux.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0 || ::ftruncate(fd, off_t(8) << 30) != 0) std::abort();
        ::close(fd);
    }
    // Runs when the static in donnees() is destroyed at normal exit; std::abort skips it and
    // leaves the folder behind.
    ~Donnees() { std::filesystem::remove_all(dossier); }

    std::filesystem::path dossier;
    std::string entiers, mots, flottants, reels, grands, virgules, vide, creux;
};

// The files are made at the first call and shared by all the benchmarks. Callers evaluate this
// before their timed loop starts, so the making is not measured, and it is not repeated when the
// library calls a benchmark function again.
const Donnees& donnees() {
    static Donnees d;
    return d;
}

// Lire is a template argument, so the reader is fixed at compile time. A function pointer carries
// no default arguments, hence the locale is always passed on.
template <typename T, std::size_t (*Lire)(const std::string&, T&, const std::locale&)>
void lecture(benchmark::State& state, const std::string& path, const std::locale& lieu = std::locale::classic()) {
    T valeur{};
    std::size_t n = 0;
    // Each iteration opens the file again and reads it to the end, so opening and closing count in
    // the time.
    for (auto _ : state) {
        n = Lire(path, valeur, lieu);
        benchmark::DoNotOptimize(valeur);
    }
    // n is the count from the last pass, the same for each pass over an unchanged file: 10
    // iterations over 300000 values give 3000000 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(n));
}

void entiers_fichier(benchmark::State& s) { lecture<int, bench::lireFichier<int>>(s, donnees().entiers); }
void entiers_ifstream(benchmark::State& s) { lecture<int, bench::lireFlux<int>>(s, donnees().entiers); }
void entiers_peek_get(benchmark::State& s) { lecture<int, bench::lirePeekGet<int>>(s, donnees().entiers); }
void mots_fichier(benchmark::State& s) { lecture<std::string, bench::lireFichier<std::string>>(s, donnees().mots); }
void mots_ifstream(benchmark::State& s) { lecture<std::string, bench::lireFlux<std::string>>(s, donnees().mots); }
void flottants_fichier(benchmark::State& s) { lecture<float, bench::lireFichier<float>>(s, donnees().flottants); }
void flottants_ifstream(benchmark::State& s) { lecture<float, bench::lireFlux<float>>(s, donnees().flottants); }
void reels_fichier(benchmark::State& s) { lecture<double, bench::lireFichier<double>>(s, donnees().reels); }
void reels_ifstream(benchmark::State& s) { lecture<double, bench::lireFlux<double>>(s, donnees().reels); }
void grands_fichier(benchmark::State& s) { lecture<long long, bench::lireFichier<long long>>(s, donnees().grands); }
void grands_ifstream(benchmark::State& s) { lecture<long long, bench::lireFlux<long long>>(s, donnees().grands); }
// The locale must be the one the file was written with: under the classic locale a stream would
// end the number 12,5 at its comma.
void virgules_fichier(benchmark::State& s) {
    lecture<double, bench::lireFichier<double>>(s, donnees().virgules, pupitre::virguleDecimale());
}
void virgules_ifstream(benchmark::State& s) {
    lecture<double, bench::lireFlux<double>>(s, donnees().virgules, pupitre::virguleDecimale());
}

// The floor each row is measured against: one fread, std::from_chars in place.
void entiers_plancher(benchmark::State& s) { lecture<int, bench::lirePlancher<int>>(s, donnees().entiers); }
void mots_plancher(benchmark::State& s) { lecture<std::string, bench::lirePlancher<std::string>>(s, donnees().mots); }
void flottants_plancher(benchmark::State& s) { lecture<float, bench::lirePlancher<float>>(s, donnees().flottants); }
void reels_plancher(benchmark::State& s) { lecture<double, bench::lirePlancher<double>>(s, donnees().reels); }
void grands_plancher(benchmark::State& s) { lecture<long long, bench::lirePlancher<long long>>(s, donnees().grands); }
// Here the locale is not imbued: lirePlancher compares it with virguleDecimale() to decide whether
// to turn each comma into a point before std::from_chars.
void virgules_plancher(benchmark::State& s) {
    lecture<double, bench::lirePlancher<double>>(s, donnees().virgules, pupitre::virguleDecimale());
}

// Standard input is reopened on the file; each pause starts from its
// beginning, so the flush must pass over all of it.
void pause(benchmark::State& state, const std::string& path) {
    // std::cin is left synchronised with stdio, so it reads from whatever file stdin is reopened
    // on.
    if (!std::freopen(path.c_str(), "r", stdin)) std::abort();
    std::ostringstream jete;
    // Text sent to std::cout during the loop goes to jete, away from the benchmark's own report.
    auto* sortie = std::cout.rdbuf(jete.rdbuf());
    pupitre::saisie<void> p(std::string("pause\n"));
    for (auto _ : state) {
        // The seek rewinds stdin and clears its end-of-file mark; std::cin keeps separate state
        // bits, which need their own clear. Both calls are inside the timed loop.
        std::fseek(stdin, 0, SEEK_SET);
        std::cin.clear();
        benchmark::DoNotOptimize(p.saisir());
        // Emptied each time so that the captured text does not grow with the number of iterations.
        jete.str("");
    }
    // Must come before jete is destroyed, or std::cout would keep a pointer to a dead buffer.
    std::cout.rdbuf(sortie);
}

// The baseline: set against the 8 GiB row, it shows how much of a pause depends on the length of
// the input.
void pause_vide(benchmark::State& s) { pause(s, donnees().vide); }
void pause_creux_8_gio(benchmark::State& s) { pause(s, donnees().creux); }

}  // namespace

// Benchmarks run in the order they are registered, so the rows for one kind of data come out next
// to each other.
BENCHMARK(entiers_ifstream)->Unit(benchmark::kMillisecond);
BENCHMARK(entiers_fichier)->Unit(benchmark::kMillisecond);
BENCHMARK(entiers_peek_get)->Unit(benchmark::kMillisecond);
BENCHMARK(entiers_plancher)->Unit(benchmark::kMillisecond);
BENCHMARK(mots_ifstream)->Unit(benchmark::kMillisecond);
BENCHMARK(mots_fichier)->Unit(benchmark::kMillisecond);
BENCHMARK(mots_plancher)->Unit(benchmark::kMillisecond);
BENCHMARK(flottants_ifstream)->Unit(benchmark::kMillisecond);
BENCHMARK(flottants_fichier)->Unit(benchmark::kMillisecond);
BENCHMARK(flottants_plancher)->Unit(benchmark::kMillisecond);
BENCHMARK(reels_ifstream)->Unit(benchmark::kMillisecond);
BENCHMARK(reels_fichier)->Unit(benchmark::kMillisecond);
BENCHMARK(reels_plancher)->Unit(benchmark::kMillisecond);
BENCHMARK(grands_ifstream)->Unit(benchmark::kMillisecond);
BENCHMARK(grands_fichier)->Unit(benchmark::kMillisecond);
BENCHMARK(grands_plancher)->Unit(benchmark::kMillisecond);
BENCHMARK(virgules_ifstream)->Unit(benchmark::kMillisecond);
BENCHMARK(virgules_fichier)->Unit(benchmark::kMillisecond);
BENCHMARK(virgules_plancher)->Unit(benchmark::kMillisecond);
// No unit is set for the pauses, so they are reported in the library's default, nanoseconds.
BENCHMARK(pause_vide);
BENCHMARK(pause_creux_8_gio);

BENCHMARK_MAIN();
