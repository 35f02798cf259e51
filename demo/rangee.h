#ifndef PUPITRE_DEMO_RANGEE_H
#define PUPITRE_DEMO_RANGEE_H

#include <cstdint>

namespace pupitre {

// Ten integers reached only through one cursor. Past the last cell the
// cursor stays at 10: reads give -1 and writes change nothing.
class rangee {
public:
    rangee() = default;

    bool fin() const { return position >= capacite; }

    void suivant() {
        if (!fin()) ++position;
    }

    std::int32_t lire() const { return fin() ? -1 : cases[position]; }

    void ecrire(std::int32_t valeur) {
        if (!fin()) cases[position] = valeur;
    }

    void debut() { position = 0; }

private:
    static constexpr std::int32_t capacite = 10;

    std::int32_t cases[capacite] = {};
    std::int32_t position = 0;
};

}  // namespace pupitre

#endif
