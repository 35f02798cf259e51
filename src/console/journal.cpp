#include "src/console/journal.h"

#include <cstdio>
#include <optional>
#include <string>

#include "src/systeme/fichiers.h"
#include "src/texte/csv.h"

namespace pupitre {
namespace console {

namespace {

std::vector<question>* essaiEnCours = nullptr;

// The file is opened once, at the first question, at its end; its header
// is written where it is new or empty, so that a second run's records
// follow the first's under it.
class journal {
public:
    explicit journal(const std::string& nom) {
        fichier = systeme::ouvrirEnAjout(systeme::cheminDe(nom));
        if (fichier && std::fseek(fichier, 0, SEEK_END) == 0 && std::ftell(fichier) == 0)
            ecrire({"num\u00e9ro", "message", "r\u00e9ponse", "accept\u00e9e", "raison"}, true);
    }
    ~journal() {
        if (fichier) std::fclose(fichier);
    }
    journal(const journal&) = delete;
    journal& operator=(const journal&) = delete;

    void noter(const question& q) {
        const char* acceptee = q.finDeSaisie ? "fin" : q.acceptee ? "oui" : "non";
        ecrire({std::to_string(++numero), q.message, q.cachee ? std::string() : q.reponse, acceptee, q.raison}, false);
    }

private:
    // A byte order mark before the header, for a spreadsheet to take the
    // file as UTF-8.
    void ecrire(const std::vector<std::string>& cases, bool entete) {
        if (!fichier) return;
        std::string ligne = entete ? "\xEF\xBB\xBF" : "";
        for (std::size_t i = 0; i < cases.size(); ++i) {
            if (i > 0) ligne += ';';
            texte::ecrireCellule(cases[i], ';', entete && i == 0, true, ligne);
        }
        ligne += "\r\n";
        std::fwrite(ligne.data(), 1, ligne.size(), fichier);
        std::fflush(fichier);
    }

    std::FILE* fichier = nullptr;
    unsigned long numero = 0;
};

const std::optional<std::string>& nomDuJournal() {
    static const std::optional<std::string> nom = systeme::variable("PUPITRE_JOURNAL");
    return nom;
}

journal& leJournal() {
    static journal j(*nomDuJournal());
    return j;
}

}  // namespace

bool questionsSuivies() { return essaiEnCours || nomDuJournal(); }

void suivre(std::vector<question>* essai) { essaiEnCours = essai; }

void noter(const question& q) {
    if (essaiEnCours) essaiEnCours->push_back(q);
    if (nomDuJournal()) leJournal().noter(q);
}

}  // namespace console
}  // namespace pupitre
