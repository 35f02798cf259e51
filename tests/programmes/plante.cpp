// A program that asks a name, then crashes: on POSIX it is ended by a
// signal, on Windows by an access violation, as a bad pointer would.

#include <console/saisie.h>

#include <cstdlib>
#include <iostream>

#if defined(_WIN32)
#include <windows.h>
#endif

int main() {
    pupitre::saisie<std::string>("Nom : ").demander();
    std::cout << "avant" << std::endl;
#if defined(_WIN32)
    RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
#endif
    std::abort();
}
