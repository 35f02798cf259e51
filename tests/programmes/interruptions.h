#ifndef PUPITRE_TESTS_PROGRAMMES_INTERRUPTIONS_H
#define PUPITRE_TESTS_PROGRAMMES_INTERRUPTIONS_H

// Windows only: a program's own Ctrl-C handler, which counts the Ctrl-C it
// gets and lets the program go on.

#include <windows.h>

inline volatile LONG interruptions = 0;

inline BOOL WINAPI compterInterruption(DWORD) {
    InterlockedIncrement(&interruptions);
    return TRUE;
}

#endif
