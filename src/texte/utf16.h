#ifndef PUPITRE_SRC_TEXTE_UTF16_H
#define PUPITRE_SRC_TEXTE_UTF16_H

#include <cstddef>
#include <string>

// The program's text is UTF-8; a Windows console speaks UTF-16 whatever its
// code page. These convert between the two a piece at a time, as text goes
// to and comes from the console. They are portable, and tested everywhere.
namespace pupitre {
namespace texte {

// How the ANSI code page shows a byte that is not part of valid UTF-8.
using decodeur = char16_t (*)(unsigned char octet);

// UTF-8 to UTF-16, a write at a time. A sequence cut between two writes is
// held until the rest comes; a byte that belongs to no valid sequence is
// shown as the ANSI code page has it.
class versUtf16 {
public:
    explicit versUtf16(decodeur pourAnsi) : ansi(pourAnsi) {}
    void ajouter(const char* octets, std::size_t taille, std::u16string& sortie);
    // The end of the text: what is still held is no valid sequence.
    void finir(std::u16string& sortie);

private:
    void unite(std::u16string& sortie);
    decodeur ansi;
    unsigned char tenus[4] = {};
    std::size_t nombre = 0;
};

// UTF-16 to UTF-8, a read at a time: the first half of a pair cut between
// two reads is held. A half without its other half is U+FFFD.
class versUtf8 {
public:
    void ajouter(const char16_t* texte, std::size_t taille, std::string& sortie);

private:
    char16_t haute = 0;
};

}  // namespace texte
}  // namespace pupitre

#endif
