#ifndef PUPITRE_CONSOLE_SAISIE_H
#define PUPITRE_CONSOLE_SAISIE_H

#include <any>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "../texte/date.h"
#include "entree.h"

namespace pupitre {

template <typename T>
class saisie;

// The type of a hidden answer: saisie<secret> reads a line that is not
// shown, and gives it as a std::string.
struct secret {};

namespace detail {
// The time limit every prompt and the pause take (see invite below):
// delai(secondes) or delai(std::chrono::milliseconds), below zero no limit;
// delaiEcoule() after the ask.
template <typename Prompt>
class avecDelai {
public:
    Prompt& delai(std::chrono::milliseconds duree) & {
        limiteDeTemps = duree.count() < 0 ? -1 : static_cast<long long>(duree.count());
        return static_cast<Prompt&>(*this);
    }
    [[nodiscard]] Prompt&& delai(std::chrono::milliseconds duree) && { return std::move(delai(duree)); }
    Prompt& delai(int secondes) & { return delai(std::chrono::milliseconds(secondes * 1000LL)); }
    [[nodiscard]] Prompt&& delai(int secondes) && { return std::move(delai(secondes)); }

    // True when the last ask ended as its time ran out.
    bool delaiEcoule() const { return ecoule; }

protected:
    // The ask's time counts from now, until finirLeTemps().
    void compterLeTemps() {
        ecoule = false;
        commencerDelai(limiteDeTemps);
    }
    void finirLeTemps() { finirDelai(); }

    bool ecoule = false;

private:
    long long limiteDeTemps = -1;
};
}  // namespace detail

// The pause: shows its message, then waits for the end of one line.
// uneTouche(): at a terminal where lines are edited and at a Windows
// console, any key ends it, not shown and answering nothing after it;
// elsewhere (a pipe, a file) it still waits for a line.
template <>
class saisie<void> : public entree<bool>, public detail::avecDelai<saisie<void>> {
public:
    explicit saisie(std::string texte) : entree<bool>(std::move(texte)) {}

    saisie& uneTouche() & {
        toucheSeule = true;
        return *this;
    }
    [[nodiscard]] saisie&& uneTouche() && { return std::move(uneTouche()); }

    // The message goes out before the flush, unlike the other prompts, so
    // that it is on screen while the program waits.
    bool saisir() override {
        detail::montrer(message);
        viderClavier();
        compterLeTemps();
        const bool lue = toucheSeule ? detail::attendreUneTouche() : detail::sauterLigne();
        ecoule = detail::tempsEcoule();
        finirLeTemps();
        detail::noterQuestion(lue, ecoule ? "temps \u00e9coul\u00e9" : std::string());
        return true;
    }

private:
    bool toucheSeule = false;
};

namespace detail {
// Upper-casing on the character's unsigned value: only a to z change, and a
// byte above 127 passes through as it is.
inline char majuscule(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// How an answer read was judged: taken, refused (the prompt asks again),
// or the end of the input (the prompt stops asking).
enum class verdict { accepte, refuse, fin };

// The loop every prompt but the pause asks through, and the options they
// all take, each of which returns the prompt so that they chain:
// - siRefus(texte): a reason shown after each line the prompt's own rules
//   refuse. Ending the text with a newline is up to the program.
// - verifier(regle): a rule of the program's own, a callable taking the
//   answer as the prompt gives it and returning a text, empty to accept
//   it; any other text refuses the line, and is shown as the reason is.
//   Rules run in the order they were added, on answers the prompt's own
//   rules took, a default included; never at the end of input.
// - essais(n): after n refused lines (n at least 1), the ask stops:
//   essayer() is empty, demander() gives the default when one is set and
//   the neutral answer otherwise, and essaisEpuises() is true until the
//   next ask. The lines after the last refused one stay unread.
// - delai(secondes), delai(std::chrono::milliseconds): the time the ask
//   may take, from its message to Enter, refusals included. Once it runs
//   out, the line being typed is dropped and its row ends; the ask gives
//   the default when one is set (essayer() too), else essayer() is empty
//   and demander() gives the neutral answer, and delaiEcoule() is true
//   until the next ask. At a terminal, a Windows console and through a
//   pipe, where a line already there answers at once; a file never waits.
// Each try flushes the input, shows the text, and gives the line read to
// `juger`, which reads it into the answer and says how it went.
template <typename Prompt, typename T>
class invite : public avecDelai<Prompt> {
public:
    Prompt& siRefus(std::string texte) & {
        raison = std::move(texte);
        return moi();
    }
    [[nodiscard]] Prompt&& siRefus(std::string texte) && { return std::move(siRefus(std::move(texte))); }

    template <typename Regle>
    Prompt& verifier(Regle regle) & {
        regles.push_back({std::any(std::move(regle)), [](std::any& r, const T& reponse) {
                              return std::string((*std::any_cast<Regle>(&r))(reponse));
                          }});
        return moi();
    }
    template <typename Regle>
    [[nodiscard]] Prompt&& verifier(Regle regle) && {
        return std::move(verifier(std::move(regle)));
    }

    Prompt& essais(int n) & {
        if (n >= 1) limite = n;
        return moi();
    }
    [[nodiscard]] Prompt&& essais(int n) && { return std::move(essais(n)); }

    // True when the last ask stopped at the limit of tries, not at an
    // answer nor at the end of input.
    bool essaisEpuises() const { return epuises; }

protected:
    // A new ask: its tries are counted from none, and its time from now.
    // finQuestion() once it is over.
    void nouvelleQuestion() {
        refus = 0;
        epuises = false;
        this->compterLeTemps();
    }
    void finQuestion() { this->finirLeTemps(); }

    // One ask: tries until an answer is taken, the input ends, the tries or
    // the time run out; `avant` (a menu) is shown before the message.
    template <typename Juger>
    std::optional<T> boucle(const std::string& texte, Juger juger, const std::string* avant = nullptr) {
        nouvelleQuestion();
        auto reponse = jusquAReponse(texte, juger, true, true, avant);
        finQuestion();
        return reponse;
    }

    // The tries of an ask already begun; the program's rules run on them
    // only `avecRegles`. An answer taken is noted only `noterLaPrise`: a
    // confirmation is judged after.
    template <typename Juger>
    std::optional<T> jusquAReponse(const std::string& texte, Juger juger, bool avecRegles, bool noterLaPrise = true,
                                   const std::string* avant = nullptr) {
        for (;;) {
            moi().viderClavier();
            if (avant)
                detail::montrer(*avant, texte);
            else
                detail::montrer(texte);
            T reponse{};
            verdict v = juger(reponse);
            if (v == verdict::fin && detail::tempsEcoule()) {
                this->ecoule = true;
                detail::noterQuestion(false, "temps \u00e9coul\u00e9");
                return defaut;
            }
            if (v == verdict::fin) {
                detail::noterQuestion(false, std::string());
                return std::nullopt;
            }
            std::string pourquoi = v == verdict::refuse ? (refusPrecis.empty() ? raison : refusPrecis)
                                   : avecRegles         ? refusDesRegles(reponse)
                                                        : std::string();
            refusPrecis.clear();
            const bool prise = v == verdict::accepte && pourquoi.empty();
            if (!prise || noterLaPrise) detail::noterQuestion(prise, pourquoi);
            if (prise) return reponse;
            if (!refuser(pourquoi)) return std::nullopt;
        }
    }

    // A line refused, `texte` shown for it; false once that was the last
    // try.
    bool refuser(const std::string& texte) {
        if (!texte.empty()) detail::montrerRaison(texte);
        ++refus;
        epuises = limite > 0 && refus >= limite;
        return !epuises;
    }
    bool refuser() { return refuser(raison); }
    const std::string& raisonDonnee() const { return raison; }

    // What demander() gives for what the ask gave.
    T reponseDe(const std::optional<T>& reponse) const {
        if (reponse) return *reponse;
        if (epuises && defaut) return *defaut;
        return T();
    }

    // The answer an empty line gives, when the prompt has one.
    std::optional<T> defaut;
    // Why the line just judged was refused, when the prompt knows better
    // than the program's siRefus() text.
    std::string refusPrecis;

private:
    Prompt& moi() { return static_cast<Prompt&>(*this); }

    std::string refusDesRegles(const T& reponse) {
        for (auto& regle : regles) {
            std::string texte = regle.appliquer(regle.objet, reponse);
            if (!texte.empty()) return texte;
        }
        return {};
    }

    // A rule of the program's own, kept as it was given, and the way to
    // call it.
    struct regleDuProgramme {
        std::any objet;
        std::string (*appliquer)(std::any&, const T&);
    };

    std::string raison;
    std::vector<regleDuProgramme> regles;
    int limite = 0;
    int refus = 0;
    bool epuises = false;
};

// The bounds of the number and date prompts, both included: with `min`
// above `max` nothing is within them.
template <typename T>
class bornes {
public:
    bornes(T min, T max) : plancher(min), plafond(max) {}
    T minimum() const { return plancher; }
    T maximum() const { return plafond; }

protected:
    bool dedans(const T& v) const { return plancher <= v && v <= plafond; }

private:
    T plancher;
    T plafond;
};

template <typename T>
constexpr bool estCaractere = std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char> ||
                              std::is_same_v<T, wchar_t> || std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

// The first number above 0 of a type: 1 for the integers, the smallest
// positive value (a subnormal one) for the reals.
template <typename T>
constexpr T plusPetitPositif() {
    if constexpr (std::is_integral_v<T>)
        return 1;
    else
        return std::numeric_limits<T>::denorm_min();
}

}  // namespace detail

// One answer, one line: at a terminal or on a pipe the flush keeps what was
// typed, so every prompt below reads its answer's whole line, newline
// included, whether it accepts the answer or not. Otherwise the rest of the
// line would answer the next prompt ("oui" would leave "ui"), and a word
// refused by the number prompt would be refused forever. Once standard input
// has ended or failed, a prompt stops asking and gives its neutral answer;
// essayer() tells that end apart, with an empty std::optional.
//
// Every prompt but the pause takes siRefus(texte), verifier(regle) and
// essais(n) (see detail::invite above), and every one but the pause and the
// hidden one takes parDefaut(valeur), the answer an empty line gives (Enter
// alone, or "\r\n"). A default the prompt would refuse is ignored.

// A number greater than 0, or with bounds a number from `min` to `max`,
// both included; with `min` above `max` no number is. Its neutral answer is
// 0, even where 0 is within the bounds. Empty lines are skipped, unless a
// default is set.
//
// Integers (short, int, long, long long and their unsigned forms, so every
// std::intN_t but the 8-bit ones) are a sign and digits; what follows on the
// line is dropped, and a minus sign before an unsigned type is refused.
// Reals (float, double) take a comma or a point before the decimals: "12,5"
// and "12.5" are both 12.5, and an exponent may follow ("1,5e3");
// infinities, NaN and what overflows the type are refused.
template <typename T>
class saisie : public entree<T>, public detail::invite<saisie<T>, T>, public detail::bornes<T> {
    static_assert(!detail::estCaractere<T>,
                  "saisie<signed char>, saisie<unsigned char> (std::int8_t, std::uint8_t) : ce sont des caracteres ; "
                  "pour un petit nombre, demander un short, et pour une lettre, saisie<char>");
    static_assert(
        std::is_arithmetic_v<T>,
        "saisie<T> : T est un nombre, std::string, char, bool, void, pupitre::secret, pupitre::date ou pupitre::heure");

public:
    explicit saisie(std::string texte)
        : saisie(std::move(texte), detail::plusPetitPositif<T>(), std::numeric_limits<T>::max()) {}
    saisie(std::string texte, T min, T max) : entree<T>(std::move(texte)), detail::bornes<T>(min, max) {}

    saisie& parDefaut(T valeur) & {
        if (this->dedans(valeur)) this->defaut = valeur;
        return *this;
    }
    [[nodiscard]] saisie&& parDefaut(T valeur) && { return std::move(parDefaut(valeur)); }

    T saisir() override { return this->reponseDe(essayer()); }

    // The number's line is read whole, whatever it holds after the number.
    std::optional<T> essayer() {
        return this->boucle(this->message, [this](T& nombre) {
            std::string ligne;
            do {
                if (!detail::lireLigne(ligne)) return detail::verdict::fin;
                if (ligne.empty() && this->defaut) {
                    nombre = *this->defaut;
                    return detail::verdict::accepte;
                }
            } while (detail::blanche(ligne));
            if (detail::lireNombre(ligne, nombre) && this->dedans(nombre)) return detail::verdict::accepte;
            return detail::finie() ? detail::verdict::fin : detail::verdict::refuse;
        });
    }
};

namespace detail {
// What the choices among words share: the words, menu() and liste(), and
// their ask. Where the keys can move through a list (detail::listePossible)
// and liste() was asked for, the words are shown as one; everywhere else a
// line is read, the numbered menu before the message with either option.
template <typename Prompt, typename T>
class parmiDesMots : public invite<Prompt, T> {
public:
    Prompt& menu() & {
        avecMenu = true;
        return static_cast<Prompt&>(*this);
    }
    [[nodiscard]] Prompt&& menu() && { return std::move(menu()); }

    Prompt& liste() & {
        avecMenu = enListe = true;
        return static_cast<Prompt&>(*this);
    }
    [[nodiscard]] Prompt&& liste() && { return std::move(liste()); }

    // The words, as listed; none for a plain line.
    const std::vector<std::string>& choix() const { return mots; }

protected:
    parmiDesMots() = default;
    explicit parmiDesMots(std::vector<std::string> lesMots) : mots(std::move(lesMots)), formes(former(mots)) {}

    // The list starts on the word of rank `premier`, with `coches` ticked
    // when several words are chosen (none when one is); `choisi(reponse,
    // rang, coches)` judges what Enter gave. `jugerLigne` judges a line.
    template <typename Choisi, typename JugerLigne>
    std::optional<T> demanderParmi(const std::string& message, std::size_t premier, const std::vector<bool>& coches,
                                   Choisi choisi, JugerLigne jugerLigne) {
        if (enListe && !mots.empty() && detail::listePossible()) {
            bool impossible = false;
            auto reponse = this->boucle(message, [&](T& lue) {
                std::size_t rang = premier;
                std::vector<bool> tiques = coches;
                auto fait = detail::choisirEnListe(mots, formes.plies, rang, tiques.empty() ? nullptr : &tiques);
                impossible = fait == detail::parcours::impossible;
                if (fait != detail::parcours::choisi) return verdict::fin;
                return choisi(lue, rang, tiques);
            });
            if (!impossible) return reponse;
        }
        if (!avecMenu) return this->boucle(message, jugerLigne);
        const std::string lignes = menuNumerote();
        return this->boucle(message, jugerLigne, &lignes);
    }

    std::vector<std::string> mots;
    formesDesMots formes;  // made once, as every answer is compared with them

private:
    // The numbered menu, shown before the message.
    std::string menuNumerote() const {
        std::string lignes;
        for (std::size_t i = 0; i < mots.size(); ++i) lignes += std::to_string(i + 1) + ") " + mots[i] + "\n";
        return lignes;
    }

    bool avecMenu = false;
    bool enListe = false;
};
}  // namespace detail

// A non-empty line; a line of spaces is accepted, and a carriage return
// before the newline is not part of the line. Its neutral answer is "". A
// last line without its newline still counts. completer(mots): at a
// terminal where lines are edited, Tab completes the line with one of the
// program's words; any line is still an answer.
//
// Built with a list of words, it takes one of them, in any case (accented
// capitals of Latin-1 and Latin Extended-A too: "ÉTÉ" is "été") and with or
// without its accents, with white space around it, or its number in the
// list ("2" is the second word), and gives the word as listed. Tab
// completes the word being typed. menu() shows the numbered list before
// each message. liste() shows the words below the message, moved through
// with the arrows and chosen with Enter, at a terminal where lines are
// edited and at a Windows console; everywhere else it is menu().
template <>
class saisie<std::string> : public entree<std::string>, public detail::parmiDesMots<saisie<std::string>, std::string> {
public:
    explicit saisie(std::string texte) : entree<std::string>(std::move(texte)) {}
    saisie(std::string texte, std::vector<std::string> lesMots)
        : entree<std::string>(std::move(texte)), parmiDesMots(std::move(lesMots)), parMots(true) {}

    // With words, the default is one of them as the prompt would take it,
    // and is kept as listed; the list starts on it.
    saisie& parDefaut(std::string valeur) & {
        if (!parMots) {
            if (!valeur.empty()) defaut = std::move(valeur);
            return *this;
        }
        auto rang = detail::choisir(formes, valeur);
        if (rang < mots.size()) defaut = mots[rang];
        return *this;
    }
    [[nodiscard]] saisie&& parDefaut(std::string valeur) && { return std::move(parDefaut(std::move(valeur))); }

    saisie& completer(std::vector<std::string> lesMots) & {
        if (parMots) return *this;
        propositions = std::move(lesMots);
        formesProposees = detail::former(propositions);
        return *this;
    }
    [[nodiscard]] saisie&& completer(std::vector<std::string> lesMots) && {
        return std::move(completer(std::move(lesMots)));
    }

    std::string saisir() override { return reponseDe(essayer()); }

    // The number, from 1, of the word last given: for a switch. 0 before
    // any answer, at the end of input, and without words.
    std::size_t rang() const { return dernierRang; }

    std::optional<std::string> essayer() {
        rangDonne = 0;
        auto reponse = essayerUneFois();
        dernierRang = reponse ? rangDonne : 0;
        return reponse;
    }

private:
    std::optional<std::string> essayerUneFois() {
        const std::size_t premier = defaut && parMots ? detail::choisir(formes, *defaut) : 0;
        auto choisi = [this](std::string& mot, std::size_t rang, const std::vector<bool>&) {
            mot = mots[rang];
            rangDonne = rang + 1;
            return detail::verdict::accepte;
        };
        return demanderParmi(message, premier, {}, choisi, [this, premier](std::string& ligne) {
            if (!detail::lireLigne(ligne, parMots ? mots : propositions, parMots ? formes.plies : formesProposees.plies,
                                   false))
                return detail::verdict::fin;
            if (ligne.empty() && defaut) {
                ligne = *defaut;
                rangDonne = parMots ? premier + 1 : 0;
                return detail::verdict::accepte;
            }
            if (!parMots && !ligne.empty()) return detail::verdict::accepte;
            auto rang = parMots && !ligne.empty() ? detail::choisir(formes, ligne) : mots.size();
            if (rang < mots.size()) {
                ligne = mots[rang];
                rangDonne = rang + 1;
                return detail::verdict::accepte;
            }
            return detail::finie() ? detail::verdict::fin : detail::verdict::refuse;
        });
    }

    std::vector<std::string> propositions;
    detail::formesDesMots formesProposees;
    bool parMots = false;
    std::size_t dernierRang = 0;
    std::size_t rangDonne = 0;  // the rank the ask under way gave, from 1
};

// Several words of a list, given in the list's order, each once; the
// neutral answer is none. A line gives them by their words or numbers, as
// the choice of one word takes them, separated by commas, or by blanks when
// the line has no comma: "3, 1", "quitter ajouter", "Pomme de terre,
// Carotte". A word or a number not in the list refuses the line, and so
// does an empty one, unless a default is set: parDefaut({}) lets an empty
// line choose none. menu() and liste() as for one word; in the list, the
// default's words start ticked, Space ticks or unticks the current word and
// Enter gives what is ticked; none ticked is refused ("Cochez au moins un
// mot avec Espace.") unless parDefaut({}) allows none.
template <>
class saisie<std::vector<std::string>>
    : public entree<std::vector<std::string>>,
      public detail::parmiDesMots<saisie<std::vector<std::string>>, std::vector<std::string>> {
public:
    saisie(std::string texte, std::vector<std::string> lesMots)
        : entree<std::vector<std::string>>(std::move(texte)), parmiDesMots(std::move(lesMots)) {}

    // Kept when every value is one of the words, as the prompt takes them.
    saisie& parDefaut(std::vector<std::string> valeurs) & {
        std::string ligne;
        for (const auto& v : valeurs) {
            if (detail::choisir(formes, v) == mots.size()) return *this;
            ligne += v + ",";
        }
        std::vector<std::string> choisis;
        if (valeurs.empty() || detail::choisirPlusieurs(mots, formes, ligne, choisis)) defaut = std::move(choisis);
        return *this;
    }
    [[nodiscard]] saisie&& parDefaut(std::vector<std::string> valeurs) && {
        return std::move(parDefaut(std::move(valeurs)));
    }

    std::vector<std::string> saisir() override { return reponseDe(essayer()); }

    std::optional<std::vector<std::string>> essayer() {
        std::vector<bool> coches(mots.size(), false);
        if (defaut)
            for (const auto& mot : *defaut) coches[detail::choisir(formes, mot)] = true;
        auto choisi = [this](std::vector<std::string>& choisis, std::size_t, const std::vector<bool>& tiques) {
            choisis.clear();
            for (std::size_t i = 0; i < mots.size(); ++i)
                if (tiques[i]) choisis.push_back(mots[i]);
            // What is ticked at Enter is the answer, the default's words
            // having been ticked at the start; none only when allowed.
            if (!choisis.empty() || (defaut && defaut->empty())) return detail::verdict::accepte;
            refusPrecis = "Cochez au moins un mot avec Espace.\n";
            return detail::verdict::refuse;
        };
        return demanderParmi(message, 0, coches, choisi, [this](std::vector<std::string>& choisis) {
            std::string ligne;
            if (!detail::lireLigne(ligne, mots, formes.plies, true)) return detail::verdict::fin;
            if (ligne.empty() && defaut) {
                choisis = *defaut;
                return detail::verdict::accepte;
            }
            if (detail::choisirPlusieurs(mots, formes, ligne, choisis)) return detail::verdict::accepte;
            return detail::finie() ? detail::verdict::fin : detail::verdict::refuse;
        });
    }
};

// One character, from `valides` when it is not empty, compared without
// regard to letter case and returned as typed. Its neutral answer is the
// character 0. The first character of the line is compared whole: a byte of
// an accented letter never matches on its own. A char holds one byte, so an
// accented letter of the set can never be given back: a set of letters
// beyond ASCII is a choice among words, saisie<std::string>(texte, mots).
template <>
class saisie<char> : public entree<char>, public detail::invite<saisie<char>, char> {
public:
    saisie(std::string texte, std::string acceptes) {
        jeu = std::move(acceptes);
        message = std::move(texte);
    }

    saisie& parDefaut(char valeur) & {
        if (jeu.empty() || estValide(valeur)) defaut = valeur;
        return *this;
    }
    [[nodiscard]] saisie&& parDefaut(char valeur) && { return std::move(parDefaut(valeur)); }

    char saisir() override { return reponseDe(essayer()); }

    // With an empty set the first character read is the answer. A newline
    // read as the answer ends its line itself: nothing more is read.
    std::optional<char> essayer() {
        return boucle(message, [this](char& reponse) {
            std::string lu = detail::lireCaractereEntier();
            if (lu.empty()) return detail::verdict::fin;
            bool suite = lu == "\n" || detail::sauterLigne();
            reponse = lu == "\n" && defaut ? *defaut : lu[0];
            if (lu == "\n" && defaut) return detail::verdict::accepte;
            if (jeu.empty() || (lu.size() == 1 && estValide(lu[0]))) return detail::verdict::accepte;
            return suite ? detail::verdict::refuse : detail::verdict::fin;
        });
    }

    // True when `c` is a character of the set on its own, without regard to
    // letter case: a byte of a multi-byte character is none.
    bool estValide(char c) const { return detail::dansLeJeu(jeu, c); }

    const std::string& valides() const { return jeu; }

private:
    std::string jeu;
};

// One of two letters, without regard to letter case: `oui` gives true, `non`
// false. Its neutral answer is false, the refusing one.
template <>
class saisie<bool> : public entree<bool>, public detail::invite<saisie<bool>, bool> {
public:
    saisie(std::string texte, char accepte, char refuse)
        : entree<bool>(std::move(texte)), lettreOui(detail::majuscule(accepte)), lettreNon(detail::majuscule(refuse)) {}

    saisie& parDefaut(bool valeur) & {
        defaut = valeur;
        return *this;
    }
    [[nodiscard]] saisie&& parDefaut(bool valeur) && { return std::move(parDefaut(valeur)); }

    bool saisir() override { return reponseDe(essayer()); }

    // Only the first character counts, and nothing is skipped: a line that
    // begins with a space is refused.
    std::optional<bool> essayer() {
        return boucle(message, [this](bool& reponse) {
            int lu = detail::lireCaractere();
            if (lu == std::char_traits<char>::eof()) return detail::verdict::fin;
            char lettre = detail::majuscule(static_cast<char>(lu));
            bool suite = lu == '\n' || detail::sauterLigne();
            if (lu == '\n' && defaut) {
                reponse = *defaut;
                return detail::verdict::accepte;
            }
            if (lettre == lettreOui || lettre == lettreNon) {
                reponse = lettre == lettreOui;
                return detail::verdict::accepte;
            }
            return suite ? detail::verdict::refuse : detail::verdict::fin;
        });
    }

    // The two letters, in capitals.
    char oui() const { return lettreOui; }
    char non() const { return lettreNon; }

private:
    char lettreOui;
    char lettreNon;
};

// A date, j/m/aaaa or jj/mm/aaaa, with '/', '-' or '.' as its separator
// (the same one twice) and white space around; what follows a blank on the
// line is dropped ("14/07/2024 matin"). A day the month does not have, a
// month outside 1 to 12, a year outside 1 to 9999 or not of four digits,
// mixed separators and anything attached are refused. With bounds, a date
// from `min` to `max`, both included. An empty line is refused, unless a
// default is set. Its neutral answer is date{0, 0, 0}.
template <>
class saisie<date> : public entree<date>, public detail::invite<saisie<date>, date>, public detail::bornes<date> {
public:
    explicit saisie(std::string texte) : saisie(std::move(texte), date{1, 1, 1}, date{31, 12, 9999}) {}
    saisie(std::string texte, date min, date max) : entree<date>(std::move(texte)), detail::bornes<date>(min, max) {}

    saisie& parDefaut(date valeur) & {
        if (detail::dateValide(valeur.jour, valeur.mois, valeur.annee) && dedans(valeur)) defaut = valeur;
        return *this;
    }
    [[nodiscard]] saisie&& parDefaut(date valeur) && { return std::move(parDefaut(valeur)); }

    date saisir() override { return reponseDe(essayer()); }

    std::optional<date> essayer() {
        return boucle(message, [this](date& reponse) {
            std::string ligne;
            if (!detail::lireLigne(ligne)) return detail::verdict::fin;
            if (ligne.empty() && defaut) {
                reponse = *defaut;
                return detail::verdict::accepte;
            }
            if (detail::lireDate(ligne, reponse.jour, reponse.mois, reponse.annee) && dedans(reponse))
                return detail::verdict::accepte;
            return detail::finie() ? detail::verdict::fin : detail::verdict::refuse;
        });
    }
};

// A time of day, to the minute: 14h30, 14h (14h00), 14:30, 9h05, 09:05,
// with 'h' or 'H' and white space around; what follows a blank on the line
// is dropped ("14h30 précises"). Hours above 23, minutes above 59, minutes
// of one digit ("14h5") and any other separator ("14.30") are refused, each
// with its reason in French unless siRefus() gives one. With bounds, a time
// from `min` to `max`, both included (saisie<heure>("Début : ", {8, 0},
// {18, 0})); outside them the reason names them. An empty line is refused,
// unless a default is set. Its neutral answer is heure{0, 0}.
template <>
class saisie<heure> : public entree<heure>, public detail::invite<saisie<heure>, heure>, public detail::bornes<heure> {
public:
    explicit saisie(std::string texte) : saisie(std::move(texte), heure{0, 0}, heure{23, 59}) {}
    saisie(std::string texte, heure min, heure max)
        : entree<heure>(std::move(texte)), detail::bornes<heure>(min, max) {}

    saisie& parDefaut(heure valeur) & {
        if (detail::heureValide(valeur) && dedans(valeur)) defaut = valeur;
        return *this;
    }
    [[nodiscard]] saisie&& parDefaut(heure valeur) && { return std::move(parDefaut(valeur)); }

    heure saisir() override { return reponseDe(essayer()); }

    std::optional<heure> essayer() {
        return boucle(message, [this](heure& reponse) {
            std::string ligne;
            if (!detail::lireLigne(ligne)) return detail::verdict::fin;
            if (ligne.empty() && defaut) {
                reponse = *defaut;
                return detail::verdict::accepte;
            }
            std::string pourquoi = detail::lireHeure(ligne, reponse, minimum(), maximum());
            if (pourquoi.empty()) return detail::verdict::accepte;
            if (raisonDonnee().empty()) refusPrecis = std::move(pourquoi);
            return detail::finie() ? detail::verdict::fin : detail::verdict::refuse;
        });
    }
};

// A line that is not shown as it is typed, at a terminal or a Windows
// console: nothing of it appears, and it goes to no history. Backspace
// works. etoiles(): where the line is edited (a terminal, a Windows
// console), one star for each character typed, a letter with its accent
// one, whatever its bytes; Backspace takes one away, Ctrl-U all of them.
// Without the line editor (sansEdition(), TERM=dumb) nothing is shown. Through a pipe or a file it is read as any
// line. An empty line is refused. After confirmation(texte) it is asked a
// second time with that text, and both are asked again until they match;
// a confirmation that does not match is one try, and shows the reason.
// The program's rules check the first entry, before the confirmation. Its
// answer is a std::string, "" the neutral one.
template <>
class saisie<secret> : public entree<std::string>, public detail::invite<saisie<secret>, std::string> {
public:
    explicit saisie(std::string texte) : entree<std::string>(std::move(texte)) {}

    saisie& confirmation(std::string texte) & {
        encore = std::move(texte);
        return *this;
    }
    [[nodiscard]] saisie&& confirmation(std::string texte) && { return std::move(confirmation(std::move(texte))); }

    saisie& etoiles() & {
        avecEtoiles = true;
        return *this;
    }
    [[nodiscard]] saisie&& etoiles() && { return std::move(etoiles()); }

    std::string saisir() override { return reponseDe(essayer()); }

    std::optional<std::string> essayer() {
        nouvelleQuestion();
        auto reponse = deuxFois();
        finQuestion();
        return reponse;
    }

private:
    std::optional<std::string> deuxFois() {
        for (;;) {
            auto lire = [this](std::string& ligne) { return lireCachee(ligne, avecEtoiles); };
            auto premier = jusquAReponse(message, lire, true);
            if (!premier || encore.empty()) return premier;
            auto second = jusquAReponse(encore, lire, false, false);
            if (!second) return std::nullopt;
            const bool egales = *second == *premier;
            detail::noterQuestion(egales, egales ? std::string() : raisonDonnee());
            if (egales) return premier;
            if (!refuser()) return std::nullopt;
        }
    }

    static detail::verdict lireCachee(std::string& ligne, bool etoiles) {
        if (!detail::lireLigne(ligne, true, etoiles)) return detail::verdict::fin;
        return ligne.empty() ? detail::verdict::refuse : detail::verdict::accepte;
    }

    std::string encore;
    bool avecEtoiles = false;
};

}  // namespace pupitre

#endif
