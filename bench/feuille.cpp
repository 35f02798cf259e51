// One reading of a sheet, for instruction counts (callgrind) and peak
// memory; or the making of a sheet.
//
//   pupitre-bench-feuille generer SORTE RECORDS FILE
//   pupitre-bench-feuille feuille|plancher SORTE FILE
//   pupitre-bench-feuille cin|cin-sans-sync SORTE - < FILE
//
// cin reads the sheet from std::cin as most programs leave it,
// synchronised with stdio; cin-sans-sync after sync_with_stdio(false).
//
// SORTE: simple (20 cells, no quotes, ten number columns of integers),
// guillemets (a fifth of the cells quoted, with ';' and "" inside),
// virgules (the ten number columns with a decimal comma), cp1252 (simple,
// written in Windows-1252). Every cell is taken as text, and the number
// columns as double.
//
// The floor: one fread of the whole file, a scan to the next separator,
// quote or line end, cells unquoted in place, numbers through
// std::from_chars with the comma turned into a point.

#include <sys/resource.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "pupitre/textfile/feuille.h"

namespace {

constexpr int kCells = 20;
constexpr int kText = 10;  // the first ten cells are text, the others numbers

const char* const kWords[] = {"Dupont", "Léa",  "Martin", "Zoé",  "Bernard", "Émile", "Thomas", "Chloé",
                              "Petit",  "Noël", "Durand", "Inès", "Leroy",   "Anaïs", "Moreau", "Jérôme"};

// Latin-1's letters in UTF-8 as Windows-1252 writes them: one byte each.
std::string en1252(const std::string& utf8) {
    std::string r;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xC3 && i + 1 < utf8.size()) {
            r += static_cast<char>(0xC0 | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

void generer(const std::string& sorte, long records, const std::string& path) {
    std::string out = "\xEF\xBB\xBF";
    if (sorte == "cp1252") out.clear();
    for (int c = 0; c < kCells; ++c) out += (c ? ";" : "") + std::string("Colonne ") + std::to_string(c + 1);
    out += "\r\n";
    for (long r = 0; r < records; ++r) {
        for (int c = 0; c < kCells; ++c) {
            if (c) out += ';';
            const long v = (r * 31 + c * 17) % 2000;
            if (c < kText) {
                std::string mot = kWords[(r + c) % 16];
                if (sorte == "guillemets" && c % 5 == 0)
                    out += "\"" + mot + "; \"\"" + std::to_string(v) + "\"\"\"";
                else
                    out += mot + std::to_string(v);
            } else if (sorte == "virgules") {
                out += std::to_string(v / 100) + "," + std::to_string(v % 100);
            } else {
                out += std::to_string(v);
            }
        }
        out += "\r\n";
    }
    if (sorte == "cp1252") out = en1252(out);
    std::ofstream(path, std::ios::binary) << out;
}

struct Somme {
    std::size_t octets = 0, enregistrements = 0;
    double nombres = 0;
};

Somme lireFeuille(pupitre::feuille& f) {
    Somme s;
    for (const pupitre::ligne& l : f) {
        ++s.enregistrements;
        for (std::size_t c = 0; c < l.size(); ++c) {
            s.octets += l[c].size();
            if (c >= kText) {
                double d = 0;
                l.lire(c, d);
                s.nombres += d;
            }
        }
    }
    return s;
}

Somme plancher(const std::string& path) {
    Somme s;
    std::FILE* fichier = std::fopen(path.c_str(), "rb");
    if (!fichier) return s;
    std::fseek(fichier, 0, SEEK_END);
    const long taille = std::ftell(fichier);
    std::fseek(fichier, 0, SEEK_SET);
    std::string tout(static_cast<std::size_t>(taille), '\0');
    if (std::fread(tout.data(), 1, tout.size(), fichier) != tout.size()) tout.clear();
    std::fclose(fichier);
    char* p = tout.data();
    char* const fin = p + tout.size();
    if (tout.compare(0, 3, "\xEF\xBB\xBF") == 0) p += 3;
    bool entete = true;
    while (p != fin) {
        for (int c = 0;; ++c) {
            char* debut = p;
            char* bout = p;
            if (*p == '"') {
                // Unquoted in place: the text moves over the doubled quotes.
                debut = bout = ++p;
                for (;;) {
                    char* q = static_cast<char*>(std::memchr(p, '"', static_cast<std::size_t>(fin - p)));
                    if (!q) q = fin;
                    std::memmove(bout, p, static_cast<std::size_t>(q - p));
                    bout += q - p;
                    p = q;
                    if (p + 1 < fin && p[1] == '"') {
                        *bout++ = '"';
                        p += 2;
                        continue;
                    }
                    if (p != fin) ++p;
                    break;
                }
            } else {
                while (p != fin && *p != ';' && *p != '\r' && *p != '\n') ++p;
                bout = p;
            }
            if (!entete) {
                s.octets += static_cast<std::size_t>(bout - debut);
                if (c >= kText) {
                    char nombre[64];
                    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(bout - debut), 63);
                    for (std::size_t i = 0; i < n; ++i) nombre[i] = debut[i] == ',' ? '.' : debut[i];
                    double d = 0;
                    std::from_chars(nombre, nombre + n, d);
                    s.nombres += d;
                }
            }
            if (p == fin) break;
            if (*p == ';') {
                ++p;
                continue;
            }
            p += (*p == '\r' && p + 1 != fin && p[1] == '\n') ? 2 : 1;
            break;
        }
        if (!entete) ++s.enregistrements;
        entete = false;
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "generer") {
        generer(argv[2], std::stol(argv[3]), argv[4]);
        return 0;
    }
    if (argc != 4) {
        std::cerr << "usage: " << argv[0] << " generer SORTE RECORDS FILE | feuille|plancher SORTE FILE\n";
        return 2;
    }
    const std::string boucle = argv[1];
    if (boucle == "cin-sans-sync") std::ios::sync_with_stdio(false);
    Somme s;
    if (boucle == "plancher") {
        s = plancher(argv[3]);
    } else if (boucle == "cin" || boucle == "cin-sans-sync") {
        pupitre::feuille f(std::cin);
        s = lireFeuille(f);
    } else {
        pupitre::feuille f(argv[3]);
        s = lireFeuille(f);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << s.enregistrements << " enregistrements, " << s.octets << " octets, somme " << s.nombres
              << ", memoire max " << usage.ru_maxrss << " Kio\n";
    return 0;
}
