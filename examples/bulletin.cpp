// A mark between 0 and 20 and a price, typed as a French user types them:
// "12,5" as well as "12.5". Each prompt asks again until the answer fits.

#include <console/saisie.h>

#include <cstdint>
#include <iostream>

int main() {
    pupitre::saisie<std::int32_t> note("Note (0 a 20) : ", 0, 20);
    pupitre::saisie<double> prix("Prix du livre : ");

    std::int32_t laNote = note.demander();
    double lePrix = prix.demander();

    std::cout << "Note : " << laNote << "/20\n"
              << "Prix : " << lePrix << " euros\n";
    return 0;
}
