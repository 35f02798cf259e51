#ifndef PUPITRE_SRC_TEXTE_OCTETS_H
#define PUPITRE_SRC_TEXTE_OCTETS_H

#include <cstddef>
#include <cstdint>
#include <cstring>

// Bytes looked at eight at a time, in one 64-bit word: the search for the
// next byte that matters in a sheet's cells, and the skip over ASCII in
// the check of UTF-8. Plain integer arithmetic, the same on every machine;
// where the words' byte order is not known to be little-endian, a byte at
// a time, with the same results.
namespace pupitre {
namespace texte {
namespace octets {

using mot = std::uint64_t;

#if (defined(__BYTE_ORDER__) && defined(__ORDER_LITTLE_ENDIAN__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) || \
    defined(_WIN32)
constexpr bool parMots = true;
#else
constexpr bool parMots = false;
#endif

constexpr mot uns = 0x0101010101010101ull;
constexpr mot hauts = 0x8080808080808080ull;

// The byte `c` in each of the word's eight places.
constexpr mot partout(char c) { return uns * static_cast<unsigned char>(c); }

inline mot charger(const char* p) {
    mot m;
    std::memcpy(&m, p, sizeof m);
    return m;
}

// The place (0 to 7) of the lowest byte whose high bit `marques` sets.
inline std::size_t premier(mot marques) {
#if defined(__GNUC__) || defined(__clang__)
    return static_cast<std::size_t>(__builtin_ctzll(marques)) / 8;
#else
    // Each byte below the lowest mark, and the mark's own, gives one.
    const mot dessous = ((marques & (0 - marques)) - 1) & uns;
    return static_cast<std::size_t>((dessous * uns) >> 56) - 1;
#endif
}

// Sixty-four bytes from `p` as two masks, a bit a byte (bit i for p[i]):
// those equal to one of `cherches` (given by partout), and those outside
// ASCII. By words, on every machine whose words are little-endian.
struct reperes {
    mot egaux = 0;
    mot hors = 0;
};

// The high bit of each byte of `m` that is zero, and of no other.
constexpr mot nulsExacts(mot m) { return ~(((m & ~hauts) + ~hauts) | m) & hauts; }

// The high bits of a word's bytes gathered into its top byte, then down:
// bit i of the result for byte i.
constexpr mot rassembler(mot marques) { return ((marques >> 7) * 0x0102040810204080ull) >> 56; }

inline reperes reperer64ParMots(const char* p, const mot (&cherches)[4]) {
    reperes r;
    for (int i = 0; i < 8; ++i) {
        const mot m = charger(p + 8 * i);
        const mot egaux = nulsExacts(m ^ cherches[0]) | nulsExacts(m ^ cherches[1]) | nulsExacts(m ^ cherches[2]) |
                          nulsExacts(m ^ cherches[3]);
        r.egaux |= rassembler(egaux) << (8 * i);
        r.hors |= rassembler(m & hauts) << (8 * i);
    }
    return r;
}

}  // namespace octets
}  // namespace texte
}  // namespace pupitre

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <emmintrin.h>
#define PUPITRE_OCTETS_SSE2 1
#endif

namespace pupitre {
namespace texte {
namespace octets {

#ifdef PUPITRE_OCTETS_SSE2
// The same with the vectors every x86-64 processor has: sixteen bytes
// compared at once.
inline reperes reperer64ParVecteurs(const char* p, const mot (&cherches)[4]) {
    const __m128i a = _mm_set1_epi8(static_cast<char>(cherches[0])), b = _mm_set1_epi8(static_cast<char>(cherches[1])),
                  c = _mm_set1_epi8(static_cast<char>(cherches[2])), d = _mm_set1_epi8(static_cast<char>(cherches[3]));
    reperes r;
    for (int i = 0; i < 4; ++i) {
        const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        const __m128i egaux = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(m, a), _mm_cmpeq_epi8(m, b)),
                                           _mm_or_si128(_mm_cmpeq_epi8(m, c), _mm_cmpeq_epi8(m, d)));
        r.egaux |= static_cast<mot>(static_cast<unsigned>(_mm_movemask_epi8(egaux))) << (16 * i);
        r.hors |= static_cast<mot>(static_cast<unsigned>(_mm_movemask_epi8(m))) << (16 * i);
    }
    return r;
}
#endif

// Sixty-four bytes from `p`, all readable, in the fastest way this machine
// has; a byte at a time where neither way applies.
inline reperes reperer64(const char* p, const mot (&cherches)[4]) {
#ifdef PUPITRE_OCTETS_SSE2
    return reperer64ParVecteurs(p, cherches);
#else
    if constexpr (parMots) return reperer64ParMots(p, cherches);
    reperes r;
    for (int i = 0; i < 64; ++i) {
        const auto o = static_cast<unsigned char>(p[i]);
        const mot bit = mot{1} << i;
        for (const mot c : cherches)
            if (o == static_cast<unsigned char>(c)) r.egaux |= bit;
        if (o >= 0x80) r.hors |= bit;
    }
    return r;
#endif
}

// The place of the lowest bit set in a non-zero mask.
inline std::size_t bitBas(mot masque) {
#if defined(__GNUC__) || defined(__clang__)
    return static_cast<std::size_t>(__builtin_ctzll(masque));
#else
    std::size_t n = 0;
    while (!(masque & 1)) {
        masque >>= 1;
        ++n;
    }
    return n;
#endif
}

// Where the first byte outside ASCII stands from `p`, or `fin`.
inline const char* apresAscii(const char* p, const char* fin) {
    if constexpr (parMots) {
        while (fin - p >= 8) {
            const mot m = charger(p) & hauts;
            if (m) return p + premier(m);
            p += 8;
        }
    }
    while (p != fin && static_cast<unsigned char>(*p) < 0x80) ++p;
    return p;
}

}  // namespace octets
}  // namespace texte
}  // namespace pupitre

#endif
