#ifndef PUPITRE_TEXTFILE_ENPLACE_H
#define PUPITRE_TEXTFILE_ENPLACE_H

#include <ios>
#include <streambuf>
#include <string>

// Reading straight from a stream buffer's own characters, for the reader's
// fast paths. Each function reads as the stream's formatted extraction does
// in the classic locale, and returns the flags the stream would then set:
// the same value, the same success, the same characters consumed on
// success, and the end-of-file flag where the stream would set it. A read
// error of the buffer leaves as an exception, as from the buffer itself.
namespace pupitre {
namespace enplace {

// Passes over spaces, newlines and "\r\n" pairs; eofbit at the end.
std::ios::iostate sauterBlancs(std::streambuf& tampon);

// Passes over a UTF-8 byte order mark at the current position, if any.
void sauterMarque(std::streambuf& tampon);

std::ios::iostate lire(std::streambuf& tampon, int& cible);
std::ios::iostate lire(std::streambuf& tampon, std::string& cible);

// Only where the standard library converts floats from characters itself.
bool naturelsEnPlace();
std::ios::iostate lire(std::streambuf& tampon, float& cible);

}  // namespace enplace
}  // namespace pupitre

#endif
