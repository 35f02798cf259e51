// The list of words on arbitrary keys: the first byte sets the screen's
// width, the second its height and the message's length, the third the
// number of words and whether several are ticked; the rest is typed, but
// for 0xFF, which is no key's byte: the window then takes the height the
// next byte says, and the list is drawn again, as after SIGWINCH. After
// every byte the message's row is as written (the filter typed after it),
// the list stays within the visible rows, and no unknown sequence is
// written.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ecran.h"
#include "src/terminal/liste.h"

namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3 || size > 512) return 0;
    const std::size_t width = 8 + data[0] % 60;
    const std::size_t height = 3 + data[1] % 20;
    // A message of one row at most, as long as the width at times.
    const std::string message(data[1] % (width + 1), 'm');
    std::vector<std::string> words;
    for (std::size_t i = 0; i < 1u + data[2] % 40; ++i)
        words.push_back(i % 3 == 0 ? "\xc3\x89l\xc3\xa8ve " + std::to_string(i) : std::string(i % 70, 'w'));
    std::vector<bool> ticks((data[2] & 0x80) ? words.size() : 0, false);

    pupitre::terminal::selecteur list(words, data[0] % words.size(), ticks);
    test::Screen screen(width, height);
    screen.write(message);
    std::string row = message;
    while (!row.empty() && row.back() == ' ') row.pop_back();
    // The message as the driver gives it, which Ctrl-L draws again.
    list.annoncer(message);
    list.commencer(width, height, screen.pending() ? width : screen.col());
    screen.write(list.prendreSortie());
    std::size_t rows = height;
    for (std::size_t i = 3; i < size; ++i) {
        auto fait = pupitre::terminal::selecteur::resultat::enCours;
        if (data[i] == 0xFF && i + 1 < size) {
            rows = 3 + data[++i] % 40;
            list.changerTaille(width, rows);
            screen = test::Screen(width, rows);
            list.redessiner(message);
        } else {
            fait = list.recevoir(static_cast<char>(data[i]));
        }
        screen.write(list.prendreSortie());
        require(!screen.unknown_sequence() && !screen.raw_bytes());
        const auto shown = screen.rows();
        require(shown.size() <= rows);
        // Once a word is chosen, the answer follows the message, and a long
        // one may wrap and scroll the screen: the message's row is checked
        // while the list is shown.
        // The filter, when there is one, follows the message on its row.
        if (!message.empty() && fait == pupitre::terminal::selecteur::resultat::enCours) {
            require(!shown.empty() && shown[0].compare(0, row.size(), row) == 0);
            if (list.filtre().empty()) require(shown[0] == row);
        }
        require(list.courant() < words.size());
        if (fait != pupitre::terminal::selecteur::resultat::enCours) break;
    }
    return 0;
}
