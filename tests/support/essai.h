#ifndef PUPITRE_TESTS_SUPPORT_ESSAI_H
#define PUPITRE_TESTS_SUPPORT_ESSAI_H

// One ask of a prompt through essayer(), as text, for the tables of the
// prompts' options.

#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "console.h"

namespace test {

// An ask as text: the answer ("fin" for an empty essayer(), "fin, épuisé"
// once the tries ran out), what the prompt showed, and what it left unread.
struct Outcome {
    std::string answer;
    std::string shown;
    std::string rest;
};

template <typename T>
std::string text(const T& value) {
    std::ostringstream out;
    if constexpr (std::is_same_v<T, bool>)
        out << (value ? "oui" : "non");
    else if constexpr (std::is_same_v<T, char>)
        out << (value ? std::string(1, value) : std::string("\\0"));
    else if constexpr (std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char>)
        out << static_cast<int>(value);
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        for (std::size_t i = 0; i < value.size(); ++i) out << (i ? "|" : "") << value[i];
    else
        out << value;
    return out.str();
}

// Asks `prompt` once through essayer() with `input` behind std::cin.
template <typename Prompt>
Outcome attempt(Prompt& prompt, const std::string& input, Seek seek = Seek::refused) {
    auto asked = asking(input, seek, [&prompt] { return prompt.essayer(); });
    const auto& answer = asked.answer;
    std::string given = answer ? text(*answer) : prompt.essaisEpuises() ? "fin, épuisé" : "fin";
    return {given, asked.shown, asked.rest};
}

// A row's way to ask: a copy of `prompt`, asked on each input given.
template <typename Prompt>
std::function<Outcome(const std::string&)> with(Prompt prompt) {
    return [prompt](const std::string& input) mutable { return attempt(prompt, input); };
}

}  // namespace test

#endif
