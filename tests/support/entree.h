#ifndef PUPITRE_TESTS_SUPPORT_ENTREE_H
#define PUPITRE_TESTS_SUPPORT_ENTREE_H

// The test process's own standard input (descriptor 0) pointed at a file, a
// pipe or the null device for the object's lifetime, so that a test of
// std::cin does not depend on how the suite was started. POSIX only.

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>

namespace test {

class ProcessStdin {
public:
    // A file opened for reading.
    static int file(const std::string& path) { return ::open(path.c_str(), O_RDONLY); }

    // The read end of a pipe that holds `content` and is closed after it.
    static int pipe(const std::string& content) {
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("pipe failed");
        if (::write(ends[1], content.data(), content.size()) != static_cast<ssize_t>(content.size()))
            throw std::runtime_error("write failed");
        ::close(ends[1]);
        return ends[0];
    }

    static int null() { return ::open("/dev/null", O_RDONLY); }

    // Takes the descriptor over as descriptor 0.
    explicit ProcessStdin(int fd) : saved_(::dup(0)) {
        if (fd < 0 || saved_ < 0 || ::dup2(fd, 0) < 0) throw std::runtime_error("no standard input could be set");
        ::close(fd);
        reset();
    }
    ~ProcessStdin() {
        ::dup2(saved_, 0);
        ::close(saved_);
        reset();
    }
    ProcessStdin(const ProcessStdin&) = delete;
    ProcessStdin& operator=(const ProcessStdin&) = delete;

private:
    static void reset() {
        std::clearerr(stdin);
        std::cin.clear();
    }
    int saved_;
};

}  // namespace test

#endif
