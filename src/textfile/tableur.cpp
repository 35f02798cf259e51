#include <charconv>
#include <cmath>
#include <iostream>
#include <utility>

#include "pupitre/textfile/feuille.h"
#include "src/systeme/fichiers.h"
#include "src/systeme/sortie.h"
#include "src/texte/csv.h"
#include "src/texte/date.h"
#include "src/texte/reels.h"
#include "src/textfile/messages.h"

namespace pupitre {

tableur::tableur(std::string nom) {
    sortie = &fichierEcrit;
    messages = &std::cout;
    nomDuFichier = std::move(nom);
    fichierEcrit.open(systeme::cheminDe(nomDuFichier), std::ios::binary | std::ios::trunc);
    if (!fichierEcrit) signalerEchec();
}

tableur::tableur(std::ostream& flux) {
    sortie = &flux;
    messages = &std::cout;
    if (!flux) signalerEchec();
}

tableur::~tableur() {
    if (enregistrementOuvert) *this << finLigne;
    if (sortie) sortie->flush();
    if (sortie && !*sortie) signalerEchec();
}

// The file's stream moves with the writer; a stream given stays the one.
// The writer moved from writes nothing more.
tableur::tableur(tableur&& autre) noexcept : detail::etatTableur(std::move(autre)) {
    if (sortie == &autre.fichierEcrit) sortie = &fichierEcrit;
    autre.sortie = nullptr;
    autre.enregistrementOuvert = false;
}

tableur& tableur::operator=(tableur&& autre) noexcept {
    if (this == &autre) return *this;
    if (enregistrementOuvert) *this << finLigne;
    detail::etatTableur::operator=(std::move(autre));
    if (sortie == &autre.fichierEcrit) sortie = &fichierEcrit;
    autre.sortie = nullptr;
    autre.enregistrementOuvert = false;
    return *this;
}

void tableur::signalerEchec() {
    echoue = true;
    if (echecDit) return;
    echecDit = true;
    systeme::brancherSortie();
    *messages << textfile::leFichier(nomDuFichier.empty() ? std::string("<sortie>") : nomDuFichier)
              << " ne peut pas \u00eatre \u00e9crit" << std::endl;
}

namespace {

// An option set, where `permis`, and the writer to chain on.
template <typename T, typename V>
tableur& regler(tableur& t, T& option, V valeur, bool permis = true) {
    if (permis) option = valeur;
    return t;
}

}  // namespace

// The separator and the byte order mark are the file's, set before its
// first cell; the others hold from the next cell on.
tableur& tableur::separateur(char separateur) & { return regler(*this, sep, separateur, !commence); }
tableur& tableur::sansBom() & { return regler(*this, avecBom, false, !commence); }
tableur& tableur::virgule(bool virgule) & { return regler(*this, avecVirgule, virgule); }
tableur& tableur::decimales(int decimales) & { return regler(*this, chiffres, decimales); }
tableur& tableur::formules() & { return regler(*this, defense, false); }
tableur& tableur::messagesVers(std::ostream& flux) & { return regler(*this, messages, &flux); }

void tableur::commencerCase() {
    if (!commence) {
        commence = true;
        if (avecBom) enCours += "\xEF\xBB\xBF";
    }
    if (!premiereCase) enCours += sep;
    premiereCase = false;
    enregistrementOuvert = true;
}

void tableur::ecrireCase(std::string_view texte, bool defendre) {
    const bool premiere = !commence;
    commencerCase();
    texte::ecrireCellule(texte, sep, premiere, defendre, enCours);
}

tableur& tableur::ecrireTexte(std::string_view texte) {
    ecrireCase(texte, defense);
    return *this;
}

tableur& tableur::ecrireSigne(long long nombre) {
    char texte[24];
    const auto fait = std::to_chars(texte, texte + sizeof texte, nombre);
    ecrireCase(std::string_view(texte, static_cast<std::size_t>(fait.ptr - texte)));
    return *this;
}

tableur& tableur::ecrirePositif(unsigned long long nombre) {
    char texte[24];
    const auto fait = std::to_chars(texte, texte + sizeof texte, nombre);
    ecrireCase(std::string_view(texte, static_cast<std::size_t>(fait.ptr - texte)));
    return *this;
}

namespace {

// No spreadsheet reads an infinity or NaN as a number: the cell is left
// empty.
template <typename T>
void reel(T nombre, int chiffres, bool virgule, std::string& texte) {
    texte.clear();
    if (!std::isfinite(nombre)) return;
    texte::ecrireReel(nombre, chiffres, texte);
    if (virgule)
        for (char& c : texte)
            if (c == '.') c = ',';
}

}  // namespace

tableur& tableur::operator<<(float nombre) {
    reel(nombre, chiffres, avecVirgule, nombreEcrit);
    ecrireCase(nombreEcrit);
    return *this;
}

tableur& tableur::operator<<(double nombre) {
    reel(nombre, chiffres, avecVirgule, nombreEcrit);
    ecrireCase(nombreEcrit);
    return *this;
}

// A day that does not exist (date{0, 0, 0}, which a failed read leaves) is
// an empty cell: a spreadsheet would read it as text.
tableur& tableur::operator<<(const date& jour) {
    nombreEcrit.clear();
    if (texte::dateValide(jour.jour, jour.mois, jour.annee))
        texte::ecrireDate(jour.jour, jour.mois, jour.annee, nombreEcrit);
    ecrireCase(nombreEcrit);
    return *this;
}

tableur& tableur::operator<<(const heure& h) {
    nombreEcrit.clear();
    if (texte::heureValide(h.heures, h.minutes)) texte::ecrireHeureTableur(h.heures, h.minutes, nombreEcrit);
    ecrireCase(nombreEcrit);
    return *this;
}

tableur& tableur::operator<<(detail::finDeLigne) {
    if (!commence) commencerCase();
    enCours += "\r\n";
    premiereCase = true;
    enregistrementOuvert = false;
    envoyer();
    return *this;
}

// A record is sent whole; the stream's own buffer gathers them.
void tableur::envoyer() {
    if (!sortie || echoue) {
        enCours.clear();
        return;
    }
    sortie->write(enCours.data(), static_cast<std::streamsize>(enCours.size()));
    enCours.clear();
    if (!*sortie) signalerEchec();
}

}  // namespace pupitre
