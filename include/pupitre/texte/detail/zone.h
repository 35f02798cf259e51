#ifndef PUPITRE_TEXTE_DETAIL_ZONE_H
#define PUPITRE_TEXTE_DETAIL_ZONE_H

#include <streambuf>

// The get area of a stream buffer is protected; pointers to its members,
// formed in a derived class, reach it on any buffer without copying a
// character. The reader's inline blank skip needs it in its header; the
// reader's reads and the console engine's use it too. It is installed
// with the headers, but it is no interface of the library's.
namespace pupitre {
namespace detail {

struct zone : std::streambuf {
    static char* base(std::streambuf& t) { return (t.*(&zone::eback))(); }
    static char* debut(std::streambuf& t) { return (t.*(&zone::gptr))(); }
    static char* bout(std::streambuf& t) { return (t.*(&zone::egptr))(); }
    static void avancer(std::streambuf& t, int n) { (t.*(&zone::gbump))(n); }
};

}  // namespace detail
}  // namespace pupitre

#endif
