#ifndef PUPITRE_SRC_TERMINAL_ECHEANCE_H
#define PUPITRE_SRC_TERMINAL_ECHEANCE_H

#include <chrono>

// The time an ask may take, from its message shown to its Enter: set by
// the prompt for its ask, looked at by everything that waits for a key or a
// line (the editor, the list, the pause, a pipe). One ask at a time, as
// the prompts run in one thread.
namespace pupitre {
namespace terminal {
namespace echeance {

using horloge = std::chrono::steady_clock;

// From now, `duree` at most (below zero: no limit); the time ran out of no
// ask yet.
void commencer(std::chrono::milliseconds duree);
// No limit any more, once the ask is over.
void finir();

// The wait to give a read: `attente` milliseconds (forever below 0), no
// more than what is left of the ask's time.
int attente(int attente = -1);

// The time spent at once: a terminal imitated with no key left to give
// is a person who never answers.
void epuiser();

// True once the ask's time is spent; the reader that saw it notes it.
bool epuisee();
void noterEcoulee();
bool ecoulee();

}  // namespace echeance
}  // namespace terminal
}  // namespace pupitre

#endif
