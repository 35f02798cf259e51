#ifndef PUPITRE_SRC_TEXTFILE_SUIVI_H
#define PUPITRE_SRC_TEXTFILE_SUIVI_H

#include <cstdint>
#include <streambuf>
#include <string>
#include <vector>

// A buffer in front of the reader's file buffer, once detailed error lines
// are asked for: every read, the fast paths' and the stream's own, goes
// through it, so that it can tell where reading stands in its line and
// give the bytes of that line, from a file and from a pipe alike.
namespace pupitre {
namespace detail {

class tamponSuivi : public std::streambuf {
public:
    explicit tamponSuivi(std::streambuf& source) : origine(&source) {}

    // The file buffer it reads, after the reader was moved.
    void changerSource(std::streambuf& source) { origine = &source; }

    // Reading starts here: `debut` is what the current line holds before
    // the place the file buffer stands at.
    void commencer(std::string debut);

    // What was read so far is no part of the current line: a byte order
    // mark at the file's start.
    void oublierLeDebut();

    // Where reading stands, as the count of bytes given since commencer(),
    // the line's start given there included.
    std::uint64_t position() const { return avant + static_cast<std::uint64_t>(gptr() - eback()); }

    // The current line, from its start to where reading stands.
    std::string ligneJusquIci() const;

protected:
    int_type underflow() override;

private:
    std::streambuf* origine;
    std::vector<char> zone = std::vector<char>(8192);
    std::string ligne;        // the current line's bytes in the areas before this one
    std::uint64_t avant = 0;  // the bytes of the areas before this one
};

}  // namespace detail
}  // namespace pupitre

#endif
