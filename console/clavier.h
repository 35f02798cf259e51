#ifndef PUPITRE_CONSOLE_CLAVIER_H
#define PUPITRE_CONSOLE_CLAVIER_H

#include <cstdint>
#include <string>

// Standard input handling shared by every prompt.
namespace pupitre {
namespace clavier {

// Clears the error state of std::cin and throws away what is left of a
// redirected file; leaves a terminal or a pipe as it is.
void vider();

// Writes a prompt's message so that it is on screen before the next read.
void montrer(const std::string& message);

// A formatted extraction of an integer from std::cin; a read error sets the
// stream's bad flag, as the stream does on its own with most libraries.
void lireEntier(std::int32_t& entier);

// A real number from std::cin: white space is skipped, newlines included,
// then the rest of the line is read and the number read from its start, a
// comma or a point before the decimals. False when there is no number there
// (no digit, out of range), or when the input has ended or failed first.
bool lireReel(double& reel);

// The next character of std::cin, a carriage return just before a newline
// being part of that newline: "\r\n" reads as '\n'. The end-of-file value
// once the input has ended or failed.
int lireCaractere();

// Drops the rest of the current line of std::cin, its newline included.
// Returns false when the input has ended or failed, before or during the
// drop; an input in that state is not read again.
bool sauterLigne();

// True once std::cin has reached its end or failed to read (the bad flag).
bool finie();

}  // namespace clavier
}  // namespace pupitre

#endif
