#ifndef PUPITRE_SRC_TEXTE_ENLIGNE_H
#define PUPITRE_SRC_TEXTE_ENLIGNE_H

// Where the readers' loops want a function in them or out of them: a
// short decimal's conversion, run for every number, and a cell's cutting
// inside their callers; the whole rule of a value apart from its common
// case, which then needs few registers.
#if defined(_MSC_VER)
#define EN_LIGNE __forceinline
#define HORS_LIGNE __declspec(noinline)
#else
#define EN_LIGNE inline __attribute__((always_inline))
#define HORS_LIGNE __attribute__((noinline))
#endif

#endif
