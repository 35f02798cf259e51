#ifndef PUPITRE_VERSION_H
#define PUPITRE_VERSION_H

// The version of pupitre these headers come with. The build reads these
// three lines and stops when they differ from the version it is given, so
// that the headers, the CMake package and the pkg-config file always agree.
#define PUPITRE_VERSION_MAJOR 0
#define PUPITRE_VERSION_MINOR 2
#define PUPITRE_VERSION_PATCH 0

// One number to compare: 0.2.0 is 200, 1.4.12 is 10412.
#define PUPITRE_VERSION (PUPITRE_VERSION_MAJOR * 10000 + PUPITRE_VERSION_MINOR * 100 + PUPITRE_VERSION_PATCH)

// The same as text, "0.2.0", as CMake's pupitre_VERSION and pkg-config's
// --modversion give it.
#define PUPITRE_VERSION_TEXTE_(x, y, z) #x "." #y "." #z
#define PUPITRE_VERSION_TEXTE_DE(x, y, z) PUPITRE_VERSION_TEXTE_(x, y, z)
#define PUPITRE_VERSION_TEXTE \
    PUPITRE_VERSION_TEXTE_DE(PUPITRE_VERSION_MAJOR, PUPITRE_VERSION_MINOR, PUPITRE_VERSION_PATCH)

#endif
