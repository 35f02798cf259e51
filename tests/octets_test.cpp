// Bytes looked at eight or sixteen at a time: each way finds the bytes a
// plain loop finds, wherever they stand in the sixty-four.

#include "src/texte/octets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

namespace octets = pupitre::texte::octets;

const octets::mot cherches[4] = {octets::partout(';'), octets::partout('"'), octets::partout('\r'),
                                 octets::partout('\n')};

// What a plain loop finds in the sixty-four bytes from `p`.
octets::reperes attendus(const char* p) {
    octets::reperes r;
    for (int i = 0; i < 64; ++i) {
        const auto o = static_cast<unsigned char>(p[i]);
        if (o == ';' || o == '"' || o == '\r' || o == '\n') r.egaux |= octets::mot{1} << i;
        if (o >= 0x80) r.hors |= octets::mot{1} << i;
    }
    return r;
}

// Blocks of bytes drawn from those that matter and their neighbours
// (0x7F, 0x80, 0xFF, a zero byte), the same on every run.
std::string blocs(std::size_t nombre) {
    const unsigned char choix[] = {';', '"', '\r', '\n', 'a', 0x00, 0x7F, 0x80, 0xC3, 0xFF, ':', 0x3A, 0xBB};
    std::uint32_t x = 12345;
    std::string b(64 * nombre, ' ');
    for (char& c : b) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(choix[(x >> 16) % sizeof choix]);
    }
    return b;
}

TEST(Octets, EachWayFindsTheBytesAPlainLoopFinds) {
    const std::string b = blocs(500);
    for (std::size_t i = 0; i < b.size(); i += 64) {
        const octets::reperes vu = attendus(b.data() + i);
        const octets::reperes parMots = octets::reperer64ParMots(b.data() + i, cherches);
        EXPECT_EQ(parMots.egaux, vu.egaux) << "block " << i / 64;
        EXPECT_EQ(parMots.hors, vu.hors) << "block " << i / 64;
        const octets::reperes ici = octets::reperer64(b.data() + i, cherches);
        EXPECT_EQ(ici.egaux, vu.egaux) << "block " << i / 64;
        EXPECT_EQ(ici.hors, vu.hors) << "block " << i / 64;
    }
}

TEST(Octets, TheFirstByteOutsideAsciiIsFoundAtEachPlace) {
    for (std::size_t n = 0; n <= 40; ++n) {
        std::string texte(n, 'a');
        texte += "\xC3\xA9";
        texte += std::string(20, 'b');
        EXPECT_EQ(octets::apresAscii(texte.data(), texte.data() + texte.size()) - texte.data(),
                  static_cast<std::ptrdiff_t>(n));
        // And none when the search stops before it.
        EXPECT_EQ(octets::apresAscii(texte.data(), texte.data() + n), texte.data() + n);
    }
}

TEST(Octets, TheLowestMarkIsTheFirstByte) {
    for (std::size_t i = 0; i < 8; ++i) {
        const octets::mot marque = octets::mot{0x80} << (8 * i);
        EXPECT_EQ(octets::premier(marque | (marque << 8 * (i < 7))), i);
        EXPECT_EQ(octets::bitBas(octets::mot{1} << (8 * i + 3)), 8 * i + 3);
    }
}

}  // namespace
