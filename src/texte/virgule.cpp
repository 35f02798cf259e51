#include "pupitre/texte/virgule.h"

#include <locale>
#include <string>

namespace pupitre {

namespace {

// The separator of thousands stays apart from the decimal comma, although
// with no grouping it is never written nor read.
struct virgule : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return ' '; }
    std::string do_grouping() const override { return ""; }
};

}  // namespace

std::locale virguleDecimale() {
    static const std::locale francaise(std::locale::classic(), new virgule);
    return francaise;
}

}  // namespace pupitre
