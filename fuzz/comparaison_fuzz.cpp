// The reader against a bare std::ifstream on the same arbitrary file bytes,
// through the same arbitrary chain of extractions (every integer width,
// float, double, word, character, line) and blank skips. The first byte
// gives the number of steps, and its high bit a decimal comma on both sides:
// virguleDecimale() for the reader, a comma numpunct the reader does not
// know for the stream. The reader then takes a point too: where the file
// has one, the stream reads the point form instead (every comma made a
// point) in the classic locale, and the reader's text is compared with its
// commas made points. The second bit of the first byte asks the reader for
// detailed error lines. The next bytes choose the steps; the rest is the file.
// On the bare side the blank skipping is done by hand, and a leading byte
// order mark passed over by hand. Up to the first failure both sides give
// bit-identical values and the same skip results, they fail at the same
// step, and the reader's line is one more than the newlines the stream has
// passed.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <locale>
#include <string>
#include <type_traits>

#include "console.h"
#include "memoire.h"
#include "pupitre/textfile/fichier.h"
#include "virgule.h"

namespace {

using fuzz::require;

// Where the stream reads the point form, the reader's commas stand for its
// points.
bool pointForm = false;

std::string asRead(std::string text) {
    if (pointForm)
        for (char& c : text)
            if (c == ',') c = '.';
    return text;
}

// std::getline, less the carriage return of a "\r\n".
bool same_line(pupitre::fichier& f, std::ifstream& in) {
    std::string a = "x", b;
    f.lireLigne(a);
    std::getline(in, b);
    if (!in.fail() && !in.eof() && !b.empty() && b.back() == '\r') b.pop_back();
    require(static_cast<bool>(f) == !in.fail());
    if (!f) return false;
    require(asRead(a) == b);
    return true;
}

// The newlines before the stream's place, which a good stream can tell.
void same_place(const pupitre::fichier& f, std::ifstream& in, const std::string& contenu) {
    if (!in.good()) return;
    auto ici = static_cast<std::size_t>(static_cast<std::streamoff>(in.tellg()));
    auto lignes = std::count(contenu.begin(), contenu.begin() + static_cast<std::ptrdiff_t>(ici), '\n');
    require(f.ligne() == static_cast<std::size_t>(lignes) + 1);
}

// The reader's blank skipping, on the bare stream.
bool skip_blanks(std::ifstream& in) {
    while (in.good()) {
        int c = in.peek();
        if (c == ' ' || c == '\n') {
            in.get();
        } else if (c == '\r') {
            in.get();
            if (in.peek() == '\n') {
                in.get();
            } else {
                in.unget();
                break;
            }
        } else {
            break;
        }
    }
    return !in.eof();
}

void skip_mark(std::ifstream& in) {
    char mark[3];
    in.read(mark, 3);
    if (in.gcount() == 3 && std::memcmp(mark, "\xEF\xBB\xBF", 3) == 0) return;
    in.clear();
    in.seekg(0);
}

template <typename T>
std::string bits(const T& v) {
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}
std::string bits(const std::string& v) { return asRead(v); }

// One extraction on each side; false once both have failed. Before an
// unsigned target a minus sign fails in the reader, where the stream wraps.
template <typename T>
bool same(pupitre::fichier& f, std::ifstream& in) {
    T a{}, b{};
    if constexpr (std::is_unsigned_v<T>) {
        std::istream::sentry skip(in);
        if (skip && in.rdbuf()->sgetc() == '-') {
            f >> a;
            require(!f);
            return false;
        }
    }
    f >> a;
    in >> b;
    require(static_cast<bool>(f) == !in.fail());
    if (!f) return false;
    require(bits(a) == bits(b));
    return true;
}

bool same_char(pupitre::fichier& f, std::ifstream& in) {
    char a = 'x', b = 'y';
    f >> a;
    in.get(b);
    require(static_cast<bool>(f) == !in.fail());
    if (!f) return false;
    require(asRead(std::string(1, a)) == std::string(1, b));
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t header = fuzz::chain_header(data, size, 32);
    const std::string& name = fuzz::file_for(data + header, size - header);

    const std::string contenu(reinterpret_cast<const char*>(data + header), size - header);
    test::StdoutCapture quiet;
    const bool virgule = size > 0 && data[0] >= 128;
    pointForm = virgule && contenu.find('.') != std::string::npos;
    std::string points = contenu;
    for (char& c : points)
        if (c == ',') c = '.';
    pupitre::fichier f(name);
    std::ifstream in(pointForm ? fuzz::file_for(reinterpret_cast<const std::uint8_t*>(points.data()), points.size(), 1)
                               : name);
    if (virgule) f.imbue(pupitre::virguleDecimale());
    // Detailed error lines put a buffer of the reader's own in front of its
    // file: what it reads must not change.
    if (size > 0 && (data[0] & 64)) f.messagesDetailles();
    if (virgule && !pointForm) in.imbue(test::autreVirgule());
    skip_mark(in);
    if (!f) {
        require(in.peek() == std::ifstream::traits_type::eof());
        return 0;
    }
    for (std::size_t i = 1; i < header; ++i) {
        bool going = true;
        switch (data[i] % 14) {
            case 0:
                going = same<int>(f, in);
                break;
            case 1:
                going = same<float>(f, in);
                break;
            case 2:
                going = same<std::string>(f, in);
                break;
            case 3:
                going = same_char(f, in);
                break;
            case 4:
                require(f.sauterBlancs() == skip_blanks(in));
                require(static_cast<bool>(f) == !in.fail());
                break;
            case 5:
                going = same<double>(f, in);
                break;
            case 6:
                going = same<short>(f, in);
                break;
            case 7:
                going = same<unsigned short>(f, in);
                break;
            case 8:
                going = same<unsigned>(f, in);
                break;
            case 9:
                going = same<long>(f, in);
                break;
            case 10:
                going = same<unsigned long>(f, in);
                break;
            case 11:
                going = same<long long>(f, in);
                break;
            case 12:
                going = same<unsigned long long>(f, in);
                break;
            default:
                going = same_line(f, in);
        }
        if (!going) break;
        same_place(f, in, contenu);
    }
    return 0;
}
