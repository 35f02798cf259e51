#include <charconv>
#include <iostream>
#include <utility>

#include "pupitre/textfile/feuille.h"
#include "src/systeme/sortie.h"
#include "src/texte/date.h"
#include "src/texte/reels.h"
#include "src/textfile/decoupe.h"
#include "src/textfile/messages.h"

namespace pupitre {

namespace {

bool blanc(char c) { return c == ' ' || c == '\t'; }

}  // namespace

tableur::tableur(std::string nom) : sortie(&fichierEcrit), messages(&std::cout), nomDuFichier(std::move(nom)) {
    fichierEcrit.open(textfile::cheminDe(nomDuFichier), std::ios::binary | std::ios::trunc);
    if (!fichierEcrit) signalerEchec();
}

tableur::tableur(std::ostream& flux) : sortie(&flux), messages(&std::cout) {
    if (!flux) signalerEchec();
}

tableur::~tableur() {
    if (enregistrementOuvert) *this << finLigne;
    if (sortie) sortie->flush();
    if (sortie && !*sortie) signalerEchec();
}

// The file's stream moves with the writer; a stream given stays the one.
tableur::tableur(tableur&& autre) noexcept
    : fichierEcrit(std::move(autre.fichierEcrit)),
      sortie(autre.sortie == &autre.fichierEcrit ? &fichierEcrit : autre.sortie),
      messages(autre.messages),
      nomDuFichier(std::move(autre.nomDuFichier)),
      enCours(std::move(autre.enCours)),
      sep(autre.sep),
      avecVirgule(autre.avecVirgule),
      avecBom(autre.avecBom),
      defense(autre.defense),
      chiffres(autre.chiffres),
      commence(autre.commence),
      enregistrementOuvert(autre.enregistrementOuvert),
      premiereCase(autre.premiereCase),
      echoue(autre.echoue),
      echecDit(autre.echecDit) {
    autre.sortie = nullptr;
    autre.enregistrementOuvert = false;
}

tableur& tableur::operator=(tableur&& autre) noexcept {
    if (this == &autre) return *this;
    if (enregistrementOuvert) *this << finLigne;
    fichierEcrit = std::move(autre.fichierEcrit);
    sortie = autre.sortie == &autre.fichierEcrit ? &fichierEcrit : autre.sortie;
    messages = autre.messages;
    nomDuFichier = std::move(autre.nomDuFichier);
    enCours = std::move(autre.enCours);
    sep = autre.sep;
    avecVirgule = autre.avecVirgule;
    avecBom = autre.avecBom;
    defense = autre.defense;
    chiffres = autre.chiffres;
    commence = autre.commence;
    enregistrementOuvert = autre.enregistrementOuvert;
    premiereCase = autre.premiereCase;
    echoue = autre.echoue;
    echecDit = autre.echecDit;
    autre.sortie = nullptr;
    autre.enregistrementOuvert = false;
    return *this;
}

void tableur::signalerEchec() {
    echoue = true;
    if (echecDit) return;
    echecDit = true;
    systeme::brancherSortie();
    *messages << "le fichier \"" << (nomDuFichier.empty() ? std::string("<sortie>") : nomDuFichier)
              << "\" ne peut pas \u00eatre \u00e9crit" << std::endl;
}

tableur& tableur::separateur(char separateur) {
    if (!commence) sep = separateur;
    return *this;
}

tableur& tableur::virgule(bool virgule) {
    avecVirgule = virgule;
    return *this;
}

tableur& tableur::sansBom() {
    if (!commence) avecBom = false;
    return *this;
}

tableur& tableur::decimales(int decimales) {
    chiffres = decimales;
    return *this;
}

tableur& tableur::formules() {
    defense = false;
    return *this;
}

tableur& tableur::messagesVers(std::ostream& flux) {
    messages = &flux;
    return *this;
}

void tableur::commencerCase() {
    if (!commence) {
        commence = true;
        if (avecBom) enCours += "\xEF\xBB\xBF";
    }
    if (!premiereCase) enCours += sep;
    premiereCase = false;
    enregistrementOuvert = true;
}

// In quotes when the cell holds the separator, a quote, a line break, or
// blanks at its ends, which a spreadsheet would drop.
// The file's first cell is quoted too where the reader would take it for
// the line that names the separator, or for a byte order mark.
void tableur::ecrireCase(std::string_view texte) {
    const bool premiere = !commence;
    commencerCase();
    bool guillemets = !texte.empty() && (blanc(texte.front()) || blanc(texte.back()));
    if (premiere && (texte.substr(0, 4) == "sep=" || texte.substr(0, 3) == "\xEF\xBB\xBF")) guillemets = true;
    for (char c : texte)
        if (c == sep || c == '"' || c == '\n' || c == '\r') guillemets = true;
    if (!guillemets) {
        enCours.append(texte);
        return;
    }
    enCours += '"';
    for (char c : texte) {
        if (c == '"') enCours += '"';
        enCours += c;
    }
    enCours += '"';
}

tableur& tableur::ecrireTexte(std::string_view texte) {
    if (defense && textfile::formule(texte)) {
        nombreEcrit.assign(1, '\'');
        nombreEcrit.append(texte);
        ecrireCase(nombreEcrit);
    } else {
        ecrireCase(texte);
    }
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

template <typename T>
void reel(T nombre, int chiffres, bool virgule, std::string& texte) {
    texte.clear();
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

tableur& tableur::operator<<(const date& jour) {
    nombreEcrit.clear();
    texte::ecrireDate(jour.jour, jour.mois, jour.annee, nombreEcrit);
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
