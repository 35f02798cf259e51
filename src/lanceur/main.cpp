// pupitre-essai: a program run with its answers given ahead, each question
// it asked told with its answer, its output compared with the one
// expected; its exit status 0 only when all went as it should.
//
//   pupitre-essai [--reponses FICHIER] [--attendu FICHIER] [--delai SECONDES] -- PROGRAMME [ARGUMENTS…]

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "pupitre/texte/virgule.h"
#include "pupitre/textfile/arguments.h"
#include "pupitre/textfile/feuille.h"
#include "src/lanceur/processus.h"
#include "src/systeme/fichiers.h"

namespace pupitre {
namespace lanceur {

namespace {

const char* const usage =
    "usage : pupitre-essai [--reponses FICHIER] [--attendu FICHIER] [--delai SECONDES] -- PROGRAMME "
    "[ARGUMENTS\u2026]\n";

struct options {
    std::optional<std::string> reponses, attendu;
    double delai = 10;
    std::vector<std::string> commande;
};

// The options, then the program and its arguments after "--"; nothing when
// they are not so.
std::optional<options> lireOptions(const std::vector<std::string>& args) {
    options o;
    std::size_t i = 1;
    // Each option takes the argument after it.
    for (; i < args.size() && args[i] != "--"; i += 2) {
        if (i + 1 == args.size()) return std::nullopt;
        const std::string& valeur = args[i + 1];
        if (args[i] == "--reponses") {
            o.reponses = valeur;
        } else if (args[i] == "--attendu") {
            o.attendu = valeur;
        } else if (args[i] == "--delai") {
            std::istringstream lu(valeur);
            lu.imbue(virguleDecimale());
            if (!(lu >> o.delai) || o.delai <= 0) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (i >= args.size()) return std::nullopt;
    o.commande.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
    if (o.commande.empty()) return std::nullopt;
    return o;
}

std::optional<std::string> contenu(const std::string& nom) {
    std::ifstream in(systeme::cheminDe(nom), std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a text, their "\r\n" or "\n" not kept; a last line without
// its end counts.
std::vector<std::string> lignesDe(const std::string& texte) {
    std::vector<std::string> lignes;
    std::istringstream lu(texte);
    for (std::string l; std::getline(lu, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lignes.push_back(l);
    }
    return lignes;
}

std::string cite(const std::string& texte) { return "\u00ab " + texte + " \u00bb"; }

// A journal of its own in the temporary folder, removed at the end.
class journalTemporaire {
public:
    journalTemporaire() {
        std::random_device graine;
        std::mt19937_64 hasard(graine());
        std::error_code ignore;
        chemin = std::filesystem::temp_directory_path(ignore) / ("pupitre-essai-" + std::to_string(hasard()) + ".csv");
    }
    ~journalTemporaire() {
        std::error_code ignore;
        std::filesystem::remove(chemin, ignore);
    }
    journalTemporaire(const journalTemporaire&) = delete;
    journalTemporaire& operator=(const journalTemporaire&) = delete;

    std::string nom() const { return chemin.u8string(); }

private:
    std::filesystem::path chemin;
};

// Each question with its answer and its verdict; the message of the first
// the program asked past its last answer, or nothing.
std::optional<std::string> direLesQuestions(const std::string& journal) {
    std::optional<std::string> attendait;
    std::error_code ignore;
    // A program written without pupitre asks no question, and writes no
    // journal.
    if (!std::filesystem::exists(systeme::cheminDe(journal), ignore)) return attendait;
    std::ostringstream rien;
    feuille questions(journal);
    questions.messagesVers(rien);
    for (const ligne& q : questions) {
        const std::string& acceptee = q["acceptée"];
        const std::string reponse = q["réponse"].empty() && !q["message"].empty() ? "" : " " + q["réponse"];
        std::cout << q["message"] << reponse << " \u2192 ";
        if (acceptee == "fin") {
            std::cout << "aucune r\u00e9ponse\n";
            if (!attendait) attendait = q["message"];
        } else if (acceptee == "oui") {
            std::cout << "accept\u00e9e\n";
        } else {
            std::cout << "refus\u00e9e" << (q["raison"].empty() ? "" : " : " + q["raison"]) << "\n";
        }
    }
    return attendait;
}

// The first line where the output differs from the one expected; nothing
// when they are the same.
std::optional<std::string> difference(const std::string& attendue, const std::string& obtenue) {
    const auto a = lignesDe(attendue), o = lignesDe(obtenue);
    for (std::size_t i = 0; i < a.size() || i < o.size(); ++i) {
        if (i < a.size() && i < o.size() && a[i] == o[i]) continue;
        const std::string quoi = i < a.size() ? "attendu " + cite(a[i]) : "attendu la fin de la sortie";
        const std::string vu = i < o.size() ? "obtenu " + cite(o[i]) : "obtenu la fin de la sortie";
        return "ligne " + std::to_string(i + 1) + " : " + quoi + ", " + vu;
    }
    return std::nullopt;
}

std::string enSecondes(double secondes) {
    std::ostringstream texte;
    texte.imbue(virguleDecimale());
    texte << secondes << " s";
    return texte.str();
}

int lancer(const options& o) {
    std::string entree;
    if (o.reponses) {
        auto lu = contenu(*o.reponses);
        if (!lu) {
            std::cout << "le fichier \"" << *o.reponses << "\" est absent\n";
            return 2;
        }
        entree = *lu;
    }
    std::optional<std::string> attendue;
    if (o.attendu) {
        attendue = contenu(*o.attendu);
        if (!attendue) {
            std::cout << "le fichier \"" << *o.attendu << "\" est absent\n";
            return 2;
        }
    }
    journalTemporaire journal;
    const fin f = executer(o.commande, entree, journal.nom(), o.delai);
    if (!f.lance) {
        std::cout << "le programme \"" << o.commande[0] << "\" ne peut pas \u00eatre lanc\u00e9\n";
        return 2;
    }
    bool reussi = true;
    const auto attendait = direLesQuestions(journal.nom());
    std::cout << f.sortie;
    if (!f.sortie.empty() && f.sortie.back() != '\n') std::cout << '\n';
    std::cerr << f.erreurs;
    if (attendait) {
        std::cout << "le programme attendait encore une r\u00e9ponse \u00e0 " << cite(*attendait)
                  << " apr\u00e8s la derni\u00e8re\n";
        reussi = false;
    }
    if (attendue) {
        if (auto ecart = difference(*attendue, f.sortie)) {
            std::cout << *ecart << "\n";
            reussi = false;
        }
    }
    if (!f.aTemps) {
        std::cout << "le programme n'a pas fini en " << enSecondes(o.delai) << "\n";
        return 1;
    }
    if (f.signal) {
        const std::string nom = nomDuSignal(f.code);
        std::cout << "le programme s'est arr\u00eat\u00e9 sur le signal " << f.code
                  << (nom.empty() ? "" : " (" + nom + ")") << "\n";
        return 1;
    }
    if (static_cast<unsigned>(f.code) >= 0xC0000000u) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(f.code));
        std::cout << "le programme s'est arr\u00eat\u00e9 avec le code " << code << "\n";
        return 1;
    }
    std::cout << "le programme a fini avec le code " << f.code << "\n";
    return reussi && f.code == 0 ? 0 : 1;
}

}  // namespace

}  // namespace lanceur
}  // namespace pupitre

int main(int argc, char** argv) {
    const auto options = pupitre::lanceur::lireOptions(pupitre::arguments(argc, argv));
    if (!options) {
        std::cerr << pupitre::lanceur::usage;
        return 2;
    }
    return pupitre::lanceur::lancer(*options);
}
