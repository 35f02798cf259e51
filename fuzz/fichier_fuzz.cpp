// Arbitrary file bytes read through an arbitrary chain of extractions (int,
// float, char, word, buffers, double, long long, unsigned short, blanks). The
// first byte gives the number of operations and the next ones choose them;
// the rest is the file; a first byte of 128 or more reads one record per
// line. A failed extraction must print its error line and store its neutral
// value; a buffer must stay within its guard bytes. Passing over blanks
// prints nothing, or one record per line a single line about what a record
// left on its line.

#include <cstdint>
#include <cstring>
#include <string>

#include "console.h"
#include "memoire.h"
#include "pupitre/textfile/fichier.h"

namespace {

using fuzz::require;

// Extracts into a target that starts as `start`; tells whether it now holds
// its type's neutral value.
template <typename T>
bool neutral_after(pupitre::fichier& f, T start) {
    T v = start;
    f >> v;
    return v == T();
}

// Extracts into a buffer of N characters surrounded by guard bytes.
template <std::size_t N>
bool into_buffer(pupitre::fichier& f) {
    struct {
        char before[8];
        char buffer[N];
        char after[8];
    } zone;
    std::memset(&zone, 0x5A, sizeof zone);
    f >> zone.buffer;
    for (char g : zone.before) require(g == 0x5A);
    for (char g : zone.after) require(g == 0x5A);
    require(std::memchr(zone.buffer, 0, N) != nullptr);
    return zone.buffer[0] == '\0';
}

// A buffer of 1, 2, 7 or 64 characters, chosen by `which`.
bool into_some_buffer(pupitre::fichier& f, unsigned which) {
    switch (which % 4) {
        case 0:
            return into_buffer<1>(f);
        case 1:
            return into_buffer<2>(f);
        case 2:
            return into_buffer<7>(f);
        default:
            return into_buffer<64>(f);
    }
}

const std::string kWord = "erreur 1 attendu serie de charactere\n";

// Runs `extract` and checks that a failure is reported exactly when the
// reader fails, with the line of its type and a neutral target.
template <typename Extract>
void check(pupitre::fichier& f, test::StdoutCapture& out, std::size_t& seen, const std::string& line, Extract extract) {
    bool neutral = extract();
    std::string text = out.str();
    bool reported = text.size() > seen;
    if (reported) require(text.compare(seen, std::string::npos, line) == 0);
    require(reported == !f);
    if (reported) require(neutral);
    seen = text.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t header = fuzz::chain_header(data, size, 24);
    const std::string& name = fuzz::file_for(data + header, size - header);

    test::StdoutCapture out;
    pupitre::fichier f(name);
    const bool parLignes = size > 0 && data[0] >= 128;
    if (parLignes) f.parLignes();
    std::size_t seen = out.str().size();
    for (std::size_t i = 1; i < header; ++i) {
        switch (data[i] % 9) {
            case 0:
                check(f, out, seen, "erreur 1 attendu entier\n", [&] { return neutral_after<int>(f, -1); });
                break;
            case 1:
                check(f, out, seen, "erreur 1 attendu naturel\n", [&] { return neutral_after<float>(f, -1.0f); });
                break;
            case 2:
                check(f, out, seen, "erreur 1 attendu charactere\n", [&] { return neutral_after<char>(f, 'x'); });
                break;
            case 3:
                check(f, out, seen, kWord, [&] { return neutral_after<std::string>(f, "x"); });
                break;
            case 4:
                check(f, out, seen, kWord, [&] { return into_some_buffer(f, data[i] / 9); });
                break;
            case 5:
                check(f, out, seen, "erreur 1 attendu naturel\n", [&] { return neutral_after<double>(f, -1.0); });
                break;
            case 6:
                check(f, out, seen, "erreur 1 attendu entier\n", [&] { return neutral_after<long long>(f, -1); });
                break;
            case 7:
                check(f, out, seen, "erreur 1 attendu entier\n", [&] { return neutral_after<unsigned short>(f, 1); });
                break;
            default: {
                bool failed = !f;
                f.sauterBlancs();
                const std::string text = out.str();
                if (parLignes && text.size() > seen) {
                    require(text.compare(seen, name.size() + 1, name + ":") == 0);
                    require(text.size() > seen + 9 && text.compare(text.size() - 9, 9, " de trop\n") == 0);
                    require(text.find('\n', seen) == text.size() - 1);
                    seen = text.size();
                }
                require(text.size() == seen);
                require(failed == !f);
            }
        }
    }
    return 0;
}
