#ifndef PUPITRE_SRC_SYSTEME_CAPACITES_H
#define PUPITRE_SRC_SYSTEME_CAPACITES_H

#include <cstddef>
#include <iosfwd>

// What a standard stream takes where it goes: escape codes shown as
// colours, box characters, a width. One answer, for every part that writes
// to one: the colours, the tables, the progress row and the line editor.
namespace pupitre {
namespace systeme {

// Standard output (std::cout), standard error (std::cerr, std::clog), or
// any other stream.
enum class canal { sortie, erreur, autre };
canal canalDe(const std::ostream& flux);

// True when `nom`, the value of TERM, names the dumb terminal, which shows
// escape codes as text and draws no box characters.
bool terminalMuet(const char* nom);

// True when TERM is set to a terminal that takes escape codes: not empty,
// and not the dumb one.
bool terminalAvecCodes();

// True when escape codes written to `flux` show as colours, by the rule of
// couleursSelon below, from the environment and the stream.
bool couleursSur(canal flux);

// The rule itself: never to a stream but the standard ones (`standard`),
// never with NO_COLOR set to a non-empty value; always with CLICOLOR_FORCE
// set to anything but "0", or FORCE_COLOR set; never at the dumb terminal;
// otherwise where the stream reaches a terminal or a console that shows
// them (`aLEcran`). Each variable is nullptr when it is not set.
bool couleursSelon(const char* pasDeCouleur, const char* forcer, const char* forcerCouleur, const char* terminal,
                   bool standard, bool aLEcran);

// True where box characters show: anywhere but at the dumb terminal.
bool cadresVisibles();

// The columns of the terminal or console the stream reaches; 0 for a
// stream that reaches none, and for any but the standard ones.
std::size_t colonnesDe(canal flux);

// While an essai runs, the standard streams are its own, and reach what it
// imitates: a terminal `colonnes` wide, or none (0), as a pipe. Whatever the
// process's own streams are, and whatever TERM and the forcing variables
// say, colours then show at that terminal only (NO_COLOR still turns them
// off), and box characters always show. nullptr: the process's own streams
// again.
struct sortiesImitees {
    std::size_t colonnes = 0;
};
void imiterLesSorties(const sortiesImitees* imitation);
const sortiesImitees* sortiesImiteesEnCours();

}  // namespace systeme
}  // namespace pupitre

#endif
