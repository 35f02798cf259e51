#ifndef PUPITRE_FUZZ_MEMOIRE_H
#define PUPITRE_FUZZ_MEMOIRE_H

// A file in memory for the fuzz targets, opened by its /proc name; one per
// process, rewritten for each input.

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

inline const std::string& file_for(const std::uint8_t* data, std::size_t size) {
    static int fd = memfd_create("pupitre-fuzz", 0);
    static const std::string name = "/proc/self/fd/" + std::to_string(fd);
    require(fd >= 0 && ftruncate(fd, 0) == 0);
    std::size_t done = 0;
    while (done < size) {
        auto n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
        require(n > 0);
        done += static_cast<std::size_t>(n);
    }
    return name;
}

}  // namespace fuzz

#endif
