// A program that asks a name, then never ends.

#include <console/saisie.h>

#include <chrono>
#include <thread>

int main() {
    pupitre::saisie<std::string>("Nom : ").demander();
    for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(100));
}
