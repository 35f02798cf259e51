#ifndef PUPITRE_TESTS_SUPPORT_VIRGULE_H
#define PUPITRE_TESTS_SUPPORT_VIRGULE_H

#include <locale>

namespace test {

// The classic locale with a decimal comma, made here and not by pupitre: the
// reader does not know it, so it reads in it by the stream's own path, and a
// bare stream imbued with it is an oracle for the reader's comma.
inline std::locale autreVirgule() {
    struct Virgule : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    return std::locale(std::locale::classic(), new Virgule);
}

}  // namespace test

#endif
