#ifndef PUPITRE_SRC_CONSOLE_REGLAGES_H
#define PUPITRE_SRC_CONSOLE_REGLAGES_H

// The process's switches of the prompts, which an essai takes for its run
// and gives back after it, so that two runs share nothing.
namespace pupitre {
namespace console {

struct reglages {
    bool transcription = false;     // montrerReponses()
    bool raisonsEnCouleur = false;  // couleurs()
};
reglages reglagesEnCours();
void retablir(const reglages& r);

// What the prompts keep of the last ask (its message, what it read) is
// forgotten.
void oublierLaDerniereQuestion();

}  // namespace console
}  // namespace pupitre

#endif
