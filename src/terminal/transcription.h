#ifndef PUPITRE_SRC_TERMINAL_TRANSCRIPTION_H
#define PUPITRE_SRC_TERMINAL_TRANSCRIPTION_H

#include <string>

// The answers read from a pipe or a file, written after their message once
// montrerReponses() was called, so that standard output reads as the same
// session at a terminal. At a terminal nothing is written: it shows what is
// typed itself.
namespace pupitre {
namespace terminal {
namespace transcription {

// Turns the transcript on or off for the process.
void activer(bool oui);

// A new ask: whether its lines are written is decided now.
void commencer();

// True while the lines read are written.
bool active();

// A character a prompt took from std::cin, or the end-of-file value: each
// line is written once its newline comes, and a last one cut by the end of
// input then. Nothing is written for an end with nothing before it.
void noter(int c);

// A whole line a prompt read; a hidden one shows as its newline only.
void ligne(const std::string& lue, bool cachee = false);

}  // namespace transcription
}  // namespace terminal
}  // namespace pupitre

#endif
