#ifndef PUPITRE_FUZZ_MEMOIRE_H
#define PUPITRE_FUZZ_MEMOIRE_H

// Files in memory for the fuzz targets, opened by their /proc names; two per
// process at most, rewritten for each input.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace fuzz {

inline void require(bool ok) {
    if (!ok) std::abort();
}

// An input made of a chain of steps and a file: the first byte gives the
// number of steps, below `most`, and the next ones choose them. Returns the
// length of that header; the file is what follows.
inline std::size_t chain_header(const std::uint8_t* data, std::size_t size, std::size_t most) {
    if (size == 0) return 0;
    std::size_t steps = data[0] % most;
    return 1 + (steps < size - 1 ? steps : size - 1);
}

// The file for `data`, in memory; `slot` 1 is a second one, for a target
// that compares two files.
inline const std::string& file_for(const std::uint8_t* data, std::size_t size, int slot = 0) {
    static const int fds[2] = {memfd_create("pupitre-fuzz", 0), memfd_create("pupitre-fuzz-2", 0)};
    static const std::string names[2] = {"/proc/self/fd/" + std::to_string(fds[0]),
                                         "/proc/self/fd/" + std::to_string(fds[1])};
    const int fd = fds[slot];
    require(fd >= 0 && ftruncate(fd, 0) == 0);
    std::size_t done = 0;
    while (done < size) {
        auto n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        require(n > 0);
        done += static_cast<std::size_t>(n);
    }
    return names[slot];
}

}  // namespace fuzz

#endif
