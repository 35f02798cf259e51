#include "console/clavier.h"

#include <iostream>
#include <limits>

namespace pupitre {
namespace clavier {

namespace {
// The largest int, not the stream library's "unlimited" count: every
// discard below is bounded.
constexpr std::streamsize borne = std::numeric_limits<int>::max();
}  // namespace

// A redirected file can seek: going to its end drops everything at once,
// whatever its size, and the ignore that follows only sets end of input.
// A terminal or a pipe cannot seek; the failed seek is forgotten and
// nothing typed ahead is lost.
void vider() {
    std::cin.clear();
    std::cin.seekg(0, std::ios::end);
    if (std::cin.fail()) {
        std::cin.clear();
        return;
    }
    std::cin.ignore(borne, std::char_traits<char>::eof());
}

bool sauterLigne() {
    std::cin.clear();
    std::cin.ignore(borne, '\n');
    return !std::cin.eof();
}

}  // namespace clavier
}  // namespace pupitre
