/*
 * Prints the pupils of one class file whose mark reaches the typed minimum, or all of them.
 */
#include <pupitre/console/saisie.h>
#include <pupitre/textfile/fichier.h>
#include <iostream>

int main() {
    std::cout.imbue(pupitre::virguleDecimale());  // 14,5 on screen
    std::string classe = pupitre::saisie<std::string>("Classe : ").demander();
    double seuil = pupitre::saisie<double>("Note minimale (0 à 20) : ", 0, 20).demander();
    bool tous = pupitre::saisie<bool>("Tous les élèves (o/n) ? ", 'o', 'n').demander();
    pupitre::fichier f(classe + ".txt");  // lines "Prénom note"
    f.imbue(pupitre::virguleDecimale());  // 14,5 in the file
    std::string eleve;
    double note = 0;
    // A failed extraction sticks, so testing f as well keeps a malformed record from looping
    // forever.
    while (f.sauterBlancs() && f)
        if (f >> eleve >> note && (tous || note >= seuil)) std::cout << eleve << " " << note << "\n";
}
