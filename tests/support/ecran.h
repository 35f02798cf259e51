#ifndef PUPITRE_TESTS_SUPPORT_ECRAN_H
#define PUPITRE_TESTS_SUPPORT_ECRAN_H

// The library's model of a terminal's screen (src/terminal/modele.h), as
// the tests read it: the rows without the empty ones at the end.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "src/terminal/modele.h"
#include "src/texte/largeur.h"
#include "src/texte/utf8.h"

namespace test {

class Screen {
public:
    Screen(std::size_t width, std::size_t height = 40) : model_(width, height) {}

    void write(const std::string& bytes) { model_.ecrire(bytes); }

    // The rows, without trailing blanks, and without the empty rows at the end.
    std::vector<std::string> rows() const {
        std::vector<std::string> all = model_.rangees();
        while (!all.empty() && all.back().empty()) all.pop_back();
        return all;
    }

    // The cursor, as the next character written would find it.
    std::size_t row() const { return model_.rang(); }
    std::size_t col() const { return model_.colonne(); }

    // Past the last column: the next character starts the next row.
    bool pending() const { return model_.passeLaFin(); }
    std::size_t raw_col() const { return model_.colonneBrute(); }

    bool unknown_sequence() const { return model_.sequenceInconnue(); }
    bool raw_bytes() const { return model_.octetsBruts(); }

private:
    pupitre::terminal::modeleEcran model_;
};

// How the line editor shows a line: a byte that is no valid UTF-8 as \xNN,
// a tab as ^I, a mark at the start on a dotted circle.
inline std::string shown(const std::string& line) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        char32_t point = 0;
        std::size_t n = pupitre::texte::utf8::decoder(line.data() + i, line.size() - i, point);
        if (n == 0) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(line[i]));
            out += hex;
            n = 1;
        } else if (point == '\t') {
            out += "^I";
        } else {
            if (i == 0 && pupitre::texte::largeur(point) == 0) out += "\u25cc";
            out.append(line, i, n);
        }
        i += n;
    }
    return out;
}

// The screen as it should be: the message and the line written in one go.
inline Screen drawn(std::size_t width, const std::string& message, const std::string& text, std::size_t height = 40) {
    Screen s(width, height);
    s.write(message + shown(text));
    return s;
}

}  // namespace test

#endif
