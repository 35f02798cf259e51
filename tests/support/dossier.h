#ifndef PUPITRE_TESTS_SUPPORT_DOSSIER_H
#define PUPITRE_TESTS_SUPPORT_DOSSIER_H

// A temporary folder, removed with everything in it when the object dies.

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace test {

class TempDir {
public:
    // A new folder of a random name in the system's temporary folder.
    TempDir() {
        std::random_device seed;
        std::mt19937_64 random(seed());
        auto base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            auto candidate = base / ("pupitre-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate)) {
                path_ = candidate;
                return;
            }
        }
        throw std::runtime_error("no temporary folder could be made");
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string path(const std::string& name) const { return (path_ / name).string(); }

    // Writes `content` byte for byte into a new file and returns its path.
    std::string write(const std::string& name, const std::string& content) const {
        std::ofstream out(path(name), std::ios::binary);
        out << content;
        return path(name);
    }

private:
    std::filesystem::path path_;
};

}  // namespace test

#endif
