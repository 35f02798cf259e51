/*
 * Records a variable's earlier value before changing it and replays the records on destruction;
 * the change is process-wide, so a child process started meanwhile inherits it.
 */
#ifndef PUPITRE_TESTS_SUPPORT_ENVIRONNEMENT_H
#define PUPITRE_TESTS_SUPPORT_ENVIRONNEMENT_H

// Environment variables set or removed for the object's lifetime, and put
// back as they were after it.

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test {

class Environment {
public:
    Environment() = default;
    ~Environment() {
        // Newest first, so a variable set twice ends at its oldest value: unset, then "1", then
        // "2" goes back to "1" and then to unset.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) put(it->first, it->second);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // `value` nullptr removes the variable.
    Environment& set(const std::string& name, const char* value) {
        const char* before = std::getenv(name.c_str());
        saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        put(name, value ? std::optional<std::string>(value) : std::nullopt);
        return *this;
    }

private:
    static void put(const std::string& name, const std::optional<std::string>& value) {
#if defined(_WIN32)
        // Windows removes a variable given an empty value, so "" does the work of unsetenv() here.
        _putenv_s(name.c_str(), value ? value->c_str() : "");
#else
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
#endif
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace test

#endif
