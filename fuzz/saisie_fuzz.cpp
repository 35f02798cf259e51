// Arbitrary input bytes, on a stream that cannot seek, given to one prompt
// chosen by the first byte. The prompt must end, show only its message, and
// give a valid answer, or its neutral answer once the input is exhausted.

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console.h"
#include "console/saisie.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Every asking shows the message once, and each one after the first has
// consumed at least one character of the input.
template <typename Asked>
void check_shown(const Asked& asked, const std::string& message, std::size_t input_size) {
    std::size_t times = test::count(asked.shown, message);
    require(times >= 1 && times * message.size() == asked.shown.size());
    require(times <= input_size + 2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    const std::string message = "? ";
    const char a = static_cast<char>(data[1]);
    const char b = static_cast<char>(data[2]);
    const std::string input(reinterpret_cast<const char*>(data) + 3, size - 3);

    switch (data[0] % 5) {
        case 0: {
            pupitre::saisie<std::int32_t> prompt(message);
            auto asked = test::ask(prompt, input);
            check_shown(asked, message, input.size());
            require(asked.answer > 0 || (asked.answer == 0 && asked.rest.empty()));
            break;
        }
        case 1: {
            pupitre::saisie<std::string> prompt(message);
            auto asked = test::ask(prompt, input);
            check_shown(asked, message, input.size());
            require(!asked.answer.empty() || asked.rest.empty());
            require(asked.answer.find('\n') == std::string::npos);
            break;
        }
        case 2: {
            pupitre::saisie<char> prompt(message, std::string{a, b});
            auto asked = test::ask(prompt, input);
            check_shown(asked, message, input.size());
            require(prompt.estValide(asked.answer) || (asked.answer == '\0' && asked.rest.empty()));
            break;
        }
        case 3: {
            pupitre::saisie<char> prompt(message, "");
            auto asked = test::ask(prompt, input);
            check_shown(asked, message, input.size());
            require(asked.answer == (input.empty() ? '\0' : input[0]));
            require(asked.rest == (input.empty() ? "" : input.substr(1)));
            break;
        }
        default: {
            pupitre::saisie<bool> prompt(message, a, b);
            auto asked = test::ask(prompt, input);
            check_shown(asked, message, input.size());
            std::size_t consumed = input.size() - asked.rest.size();
            char last = consumed ? upper(input[consumed - 1]) : '\0';
            if (asked.answer)
                require(last == prompt.oui);
            else
                require(asked.rest.empty() || (last == prompt.non && last != prompt.oui));
            break;
        }
    }
    return 0;
}
