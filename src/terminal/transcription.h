#ifndef PUPITRE_SRC_TERMINAL_TRANSCRIPTION_H
#define PUPITRE_SRC_TERMINAL_TRANSCRIPTION_H

#include <string>

// The line each ask reads, followed as it is read: written after its
// message once montrerReponses() was called, so that standard output reads
// as the same session at a terminal (at a terminal nothing is written: it
// shows what is typed itself), and kept for the record of the question
// when one is asked for.
namespace pupitre {
namespace terminal {
namespace transcription {

// Turns the transcript on or off for the process; whether it is on.
void activer(bool oui);
bool activee();

// A new ask: whether its lines are written is decided now; with `garder`,
// the line it reads is kept.
void commencer(bool garder);

// True while the lines read are written or kept: a character taken by
// itself must then be noted.
bool active();

// A character a prompt took from std::cin, or the end-of-file value: each
// line is written once its newline comes, and a last one cut by the end of
// input then. Nothing is written for an end with nothing before it.
void noter(int c);

// A whole line a prompt read; a hidden one shows as its newline only, and
// is kept as nothing.
void ligne(const std::string& lue, bool cachee = false);

// The ask's time ran out: "(temps écoulé)" is written in place of its
// line, where lines are written; false where they are not.
bool delai();

// The line the ask read, when it is kept: "" before one is.
const std::string& derniereLigne();

}  // namespace transcription
}  // namespace terminal
}  // namespace pupitre

#endif
