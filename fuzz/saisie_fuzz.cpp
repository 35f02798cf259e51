// Arbitrary input bytes, on a stream that cannot seek, given to a few
// prompts asked in a row: the first byte gives how many (one to four), the
// next ones which, the two after them the letters of the letter and yes/no
// prompts (and the bounds of the bounded ones, the limit of tries), and the
// rest is the input. Each prompt must end, show only its message and its
// reasons, give a valid answer or its neutral one once the input is
// exhausted or its tries are, and leave the input at the start of a line or
// at its end.

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "console.h"
#include "pupitre/console/saisie.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

const std::string kMessage = "? ";
const std::string kReason = "# ";

// Every asking shows the message once, and each one after the first has
// consumed at least one character of the input. A refused line may add the
// reason, once, before the next message.
void check_shown(std::string shown, std::size_t input_size, bool limited) {
    std::size_t reasons = test::count(shown, kReason);
    for (auto at = shown.find(kReason); at != std::string::npos; at = shown.find(kReason))
        shown.erase(at, kReason.size());
    std::size_t times = test::count(shown, kMessage);
    require(times >= 1 && times * kMessage.size() == shown.size());
    require(times <= input_size + 2 && (reasons < times || (limited && reasons == times)));
}

// Asks one prompt of kind `kind` on what is left of the input, and checks
// its answer against what it consumed.
void ask(unsigned kind, char a, char b, test::TestInput& input) {
    const std::string before = input.rest();
    test::StdoutCapture out;
    bool exhausted = false, limited = false;
    switch (kind % 17) {
        case 0: {
            auto answer = pupitre::saisie<std::int32_t>(kMessage).demander();
            require(answer >= 0);
            exhausted = answer == 0;
            break;
        }
        case 1: {
            auto answer = pupitre::saisie<std::string>(kMessage).demander();
            require(answer.find('\n') == std::string::npos);
            exhausted = answer.empty();
            break;
        }
        case 2: {
            pupitre::saisie<char> prompt(kMessage, std::string{a, b});
            auto answer = prompt.demander();
            require(prompt.estValide(answer) || answer == '\0');
            exhausted = !prompt.estValide(answer);
            break;
        }
        case 3: {
            auto answer = pupitre::saisie<char>(kMessage, "").demander();
            if (before.empty())
                require(answer == '\0');
            else if (before.compare(0, 2, "\r\n") == 0)
                require(answer == '\n');
            else
                require(answer == before[0]);
            break;
        }
        case 4: {
            pupitre::saisie<bool> prompt(kMessage, a, b);
            bool answer = prompt.demander();
            // The answer stands first on the last line read; "\r\n" is Enter.
            std::string line = before.substr(0, before.size() - input.rest().size());
            bool ended = !line.empty() && line.back() == '\n';
            if (ended) line.pop_back();
            auto newline = line.rfind('\n');
            if (newline != std::string::npos) line.erase(0, newline + 1);
            if (ended && line == "\r") line.clear();
            char first = line.empty() ? (ended ? '\n' : '\0') : upper(line[0]);
            if (answer)
                require(first == prompt.oui());
            else
                exhausted = first != prompt.non() || first == prompt.oui();
            break;
        }
        case 5:
            pupitre::saisie<void>(std::string(kMessage)).demander();
            require(out.str() == kMessage);
            break;
        case 6: {
            double answer = pupitre::saisie<double>(kMessage).demander();
            require(answer >= 0 && answer <= std::numeric_limits<double>::max());
            exhausted = answer == 0;
            break;
        }
        case 16: {
            // Several words, a default among them at times, a rule at times.
            pupitre::saisie<std::vector<std::string>> prompt(kMessage, {"rouge", "vert", "bleu ciel"});
            prompt.siRefus(kReason);
            if (a & 1) prompt.parDefaut({"VERT", "1"});
            if (a & 2)
                prompt.verifier([](const std::vector<std::string>& mots) { return mots.size() > 2 ? kReason : ""; });
            auto answer = prompt.essayer();
            if (answer) {
                require(!answer->empty());
                for (std::size_t k = 0; k < answer->size(); ++k) {
                    const std::string& mot = (*answer)[k];
                    require(mot == "rouge" || mot == "vert" || mot == "bleu ciel");
                    require(k == 0 || (*answer)[k - 1] != mot);
                }
                require(answer->size() <= ((a & 2) ? 2u : 3u));
            }
            exhausted = !answer;
            break;
        }
        case 9: {
            // The words, a default among them at times.
            pupitre::saisie<std::string> prompt(kMessage, {"rouge", "vert", "bleu"});
            prompt.siRefus(kReason);
            if (a & 1) prompt.parDefaut("VERT");
            auto answer = prompt.essayer();
            require(!answer || *answer == "rouge" || *answer == "vert" || *answer == "bleu");
            exhausted = !answer;
            break;
        }
        case 10: {
            pupitre::saisie<pupitre::secret> prompt(kMessage);
            if (a & 1) prompt.confirmation(kMessage);
            prompt.siRefus(kReason);
            auto answer = prompt.essayer();
            require(!answer || (!answer->empty() && answer->find('\n') == std::string::npos));
            exhausted = !answer;
            break;
        }
        case 11: {
            const long long low = static_cast<signed char>(a) * 1000000000000LL, high = static_cast<signed char>(b);
            pupitre::saisie<long long> prompt(kMessage, low, high);
            prompt.parDefaut(high).siRefus(kReason);
            auto answer = prompt.essayer();
            require(!answer || (*answer >= low && *answer <= high));
            exhausted = !answer;
            break;
        }
        case 12: {
            auto answer = pupitre::saisie<float>(kMessage).siRefus(kReason).essayer();
            require(!answer || (*answer > 0 && *answer <= std::numeric_limits<float>::max()));
            exhausted = !answer;
            break;
        }
        case 13: {
            // A rule of the program's own: an even number.
            auto answer = pupitre::saisie<std::int32_t>(kMessage)
                              .verifier([](const std::int32_t& v) { return v % 2 ? kReason : std::string(); })
                              .essayer();
            require(!answer || (*answer > 0 && *answer % 2 == 0));
            exhausted = !answer;
            break;
        }
        case 14: {
            // A limit of tries: once they run out, the rest stays unread.
            pupitre::saisie<std::string> prompt(kMessage, {"oui", "non"});
            prompt.siRefus(kReason).essais(1 + static_cast<unsigned char>(a) % 3);
            auto answer = prompt.essayer();
            require(!answer || *answer == "oui" || *answer == "non");
            require(!answer || !prompt.essaisEpuises());
            limited = true;
            exhausted = !answer && !prompt.essaisEpuises();
            break;
        }
        case 15: {
            // A date within bounds, its year odd by a rule.
            const pupitre::date low{1, 1, 1900 + static_cast<unsigned char>(a)}, high{31, 12, 2000 + b};
            pupitre::saisie<pupitre::date> prompt(kMessage, low, high);
            prompt.siRefus(kReason).verifier([](const pupitre::date& d) { return d.annee % 2 ? "" : kReason; });
            if (a & 1) prompt.parDefaut(pupitre::date{29, 2, 2001});
            auto answer = prompt.essayer();
            require(!answer || (*answer >= low && *answer <= high && answer->annee % 2 == 1 && answer->jour >= 1 &&
                                answer->jour <= 31 && answer->mois >= 1 && answer->mois <= 12));
            exhausted = !answer;
            break;
        }
        default: {
            // Bounds from the two letters, at times inverted, at times
            // holding 0, whose answer then says nothing of the end.
            const int low = static_cast<signed char>(a) / 4, high = static_cast<signed char>(b) / 4;
            double answer = 0;
            if (kind % 17 == 7)
                answer = pupitre::saisie<std::int32_t>(kMessage, low, high).demander();
            else
                answer = pupitre::saisie<double>(kMessage, low / 3.0, high / 3.0).demander();
            const double min = kind % 17 == 7 ? low : low / 3.0, max = kind % 17 == 7 ? high : high / 3.0;
            require((answer >= min && answer <= max) || answer == 0);
            exhausted = !(answer >= min && answer <= max);
            break;
        }
    }
    const std::string after = input.rest();
    check_shown(out.str(), before.size(), limited);
    require(before.size() >= after.size() && before.compare(before.size() - after.size(), after.size(), after) == 0);
    if (exhausted) require(after.empty());
    std::size_t used = before.size() - after.size();
    require(after.empty() || (used > 0 && before[used - 1] == '\n'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 4) return 0;
    std::size_t prompts = 1 + data[0] % 4;
    std::size_t header = 1 + prompts + 2;
    if (size < header) return 0;
    const char a = static_cast<char>(data[header - 2]);
    const char b = static_cast<char>(data[header - 1]);
    test::TestInput input(std::string(reinterpret_cast<const char*>(data) + header, size - header),
                          test::Seek::refused);
    test::StdinFrom in(input);
    for (std::size_t i = 0; i < prompts; ++i) ask(data[1 + i], a, b, input);
    return 0;
}
