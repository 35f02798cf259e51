#ifndef PUPITRE_SRC_CONSOLE_JOURNAL_H
#define PUPITRE_SRC_CONSOLE_JOURNAL_H

#include <vector>

#include "pupitre/console/essai.h"

// Where each question a prompt asked goes: to the essai under way, which
// keeps them, and to the journal, the file the environment variable
// PUPITRE_JOURNAL names, a record each.
namespace pupitre {
namespace console {

// True when a question's line must be kept: an essai listens, or the
// journal is named. Asked once of the environment.
bool questionsSuivies();

// The essai's questions, nullptr when none runs.
void suivre(std::vector<question>* essai);

// The question asked, given to each that follows them. A journal record is
// written whole, and flushed, before the program reads again.
void noter(const question& q);

}  // namespace console
}  // namespace pupitre

#endif
