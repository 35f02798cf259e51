// Cells written, then read back. The first byte chooses the options (the
// separator, the decimal point, the byte order mark, formulas written as
// they are); in the rest, byte 0 ends a cell and byte 1 a record, and each
// cell is made valid UTF-8. A number is written after each record's cells.
// The reader, given the separator, must give back every record that holds
// a cell not empty, cell for cell, a line break in a cell read as "\n".

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "memoire.h"
#include "pupitre/textfile/feuille.h"
#include "src/texte/utf8.h"

namespace {

using fuzz::require;

std::string asRead(const std::string& cell) {
    std::string r;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\r') {
            r += '\n';
            if (i + 1 < cell.size() && cell[i + 1] == '\n') ++i;
        } else {
            r += cell[i];
        }
    }
    return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t options = data[0];
    const char sep = ";,\t|"[options & 3];
    std::vector<std::vector<std::string>> records(1);
    std::string raw;
    auto endCell = [&] {
        std::string cell;
        pupitre::texte::utf8::reparer(raw.data(), raw.size(), cell);
        records.back().push_back(cell);
        raw.clear();
    };
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0) {
            endCell();
        } else if (data[i] == 1) {
            endCell();
            records.emplace_back();
        } else {
            raw += static_cast<char>(data[i]);
        }
    }
    endCell();

    std::stringstream file;
    {
        pupitre::tableur t(file);
        t.separateur(sep).virgule(!(options & 4));
        if (options & 8) t.sansBom();
        if (options & 16) t.formules();
        for (std::size_t r = 0; r < records.size(); ++r) {
            for (const std::string& cell : records[r]) t << cell;
            t << static_cast<double>(r) / 8 << pupitre::finLigne;
        }
    }

    std::ostringstream printed;
    pupitre::feuille f(file);
    f.messagesVers(printed).sansEntetes().separateur(sep);
    pupitre::ligne l;
    for (std::size_t r = 0; r < records.size(); ++r) {
        require(f.lire(l));
        require(l.size() == records[r].size() + 1);
        for (std::size_t c = 0; c < records[r].size(); ++c) {
            const std::string& cell = records[r][c];
            // Written as they are, formulas lose an apostrophe before them.
            if ((options & 16) && !cell.empty() && cell[0] == '\'') continue;
            require(l[c] == asRead(cell));
        }
        double back = -1;
        require(l.lire(records[r].size(), back) && back == static_cast<double>(r) / 8);
    }
    require(!f.lire(l));
    require(static_cast<bool>(f));
    require(printed.str().empty());
    return 0;
}
