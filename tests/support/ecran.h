#ifndef PUPITRE_TESTS_SUPPORT_ECRAN_H
#define PUPITRE_TESTS_SUPPORT_ECRAN_H

// A small model of a terminal's screen, as xterm behaves, for the bytes the
// line editor writes: UTF-8 text with wide characters and combining marks,
// the wrap that waits past the last column, CR, LF, the cursor moves
// ESC[nA/B/C/D and ESC[nG, ESC[J, ESC[K, ESC[H, ESC[2J, and the list's
// reverse video ESC[7m and ESC[0m, which change no cell. Any other escape sequence
// is recorded as unknown.

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "src/texte/largeur.h"
#include "src/texte/utf8.h"

namespace test {

class Screen {
public:
    Screen(std::size_t width, std::size_t height = 40) : width_(width), height_(height), cells_(height, blank_row()) {}

    void write(const std::string& bytes) {
        for (std::size_t i = 0; i < bytes.size();) {
            char c = bytes[i];
            if (c == '\x1b') {
                i = escape(bytes, i);
                continue;
            }
            if (c == '\r') {
                col_ = 0;
                pending_ = false;
                ++i;
                continue;
            }
            if (c == '\n') {
                line_feed();
                pending_ = false;
                ++i;
                continue;
            }
            char32_t point = 0;
            std::size_t n = pupitre::texte::utf8::decoder(bytes.data() + i, bytes.size() - i, point);
            if (n == 0 || static_cast<unsigned char>(c) < 0x20) {
                raw_bytes_ = true;
                ++i;
                continue;
            }
            put(bytes.substr(i, n), pupitre::texte::largeur(point));
            i += n;
        }
    }

    // The rows, without trailing blanks, and without the empty rows at the end.
    std::vector<std::string> rows() const {
        std::vector<std::string> all;
        for (const auto& r : cells_) {
            std::string text;
            for (const auto& cell : r) text += cell.empty() ? " " : cell;
            while (!text.empty() && text.back() == ' ') text.pop_back();
            all.push_back(text);
        }
        while (!all.empty() && all.back().empty()) all.pop_back();
        return all;
    }

    // The cursor, as the next character written would find it.
    std::size_t row() const { return pending_ ? row_ + 1 : row_; }
    std::size_t col() const { return pending_ ? 0 : col_; }

    // Past the last column: the next character starts the next row.
    bool pending() const { return pending_; }
    std::size_t raw_col() const { return col_; }

    bool unknown_sequence() const { return unknown_; }
    bool raw_bytes() const { return raw_bytes_; }

private:
    std::vector<std::string> blank_row() const { return std::vector<std::string>(width_); }

    void line_feed() {
        if (row_ + 1 < height_) {
            ++row_;
            return;
        }
        cells_.erase(cells_.begin());
        cells_.push_back(blank_row());
    }

    void put(const std::string& text, std::size_t w) {
        if (w == 0) {
            std::size_t c = pending_ ? width_ - 1 : (col_ > 0 ? col_ - 1 : 0);
            cells_[row_][c] += text;
            return;
        }
        if (pending_ || col_ + w > width_) {
            // A wide character that does not fit leaves the last column blank.
            col_ = 0;
            line_feed();
            pending_ = false;
        }
        cells_[row_][col_] = text;
        if (w == 2) cells_[row_][col_ + 1] = "";
        col_ += w;
        if (col_ >= width_) {
            col_ = width_ - 1;
            pending_ = true;
        }
    }

    std::size_t escape(const std::string& bytes, std::size_t i) {
        if (i + 1 >= bytes.size() || bytes[i + 1] != '[') {
            unknown_ = true;
            return i + 2;
        }
        std::size_t j = i + 2;
        std::string params;
        while (j < bytes.size() && ((bytes[j] >= '0' && bytes[j] <= '9') || bytes[j] == ';')) params += bytes[j++];
        if (j >= bytes.size()) {
            unknown_ = true;
            return j;
        }
        char final = bytes[j];
        std::size_t n = params.empty() ? 1 : std::stoul(params);
        const bool was_pending = pending_;
        pending_ = false;
        switch (final) {
            case 'A':
                row_ = n > row_ ? 0 : row_ - n;
                break;
            case 'B':
                row_ = std::min(row_ + n, height_ - 1);
                break;
            case 'C':
                col_ = std::min(col_ + n, width_ - 1);
                break;
            case 'D':
                col_ = n > col_ ? 0 : col_ - n;
                break;
            case 'J':
                if (params == "2") {
                    for (auto& r : cells_) r = blank_row();
                } else {
                    for (std::size_t c = col_; c < width_; ++c) cells_[row_][c].clear();
                    for (std::size_t r = row_ + 1; r < height_; ++r) cells_[r] = blank_row();
                }
                break;
            case 'K':
                for (std::size_t c = col_; c < width_; ++c) cells_[row_][c].clear();
                break;
            case 'G':
                col_ = std::min(n > 0 ? n - 1 : 0, width_ - 1);
                break;
            case 'H':
                row_ = col_ = 0;
                break;
            case 'm':  // reverse video and back: no cell changes
                pending_ = was_pending;
                break;
            default:
                unknown_ = true;
        }
        return j + 1;
    }

    std::size_t width_, height_;
    std::vector<std::vector<std::string>> cells_;
    std::size_t row_ = 0, col_ = 0;
    bool pending_ = false;
    bool unknown_ = false;
    bool raw_bytes_ = false;
};

// How the line editor shows a line: a byte that is no valid UTF-8 as \xNN,
// a tab as ^I, a mark at the start on a dotted circle.
inline std::string shown(const std::string& line) {
    std::string out;
    for (std::size_t i = 0; i < line.size();) {
        char32_t point = 0;
        std::size_t n = pupitre::texte::utf8::decoder(line.data() + i, line.size() - i, point);
        if (n == 0) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(line[i]));
            out += hex;
            n = 1;
        } else if (point == '\t') {
            out += "^I";
        } else {
            if (i == 0 && pupitre::texte::largeur(point) == 0) out += "\u25cc";
            out.append(line, i, n);
        }
        i += n;
    }
    return out;
}

// The screen as it should be: the message and the line written in one go.
inline Screen drawn(std::size_t width, const std::string& message, const std::string& text, std::size_t height = 40) {
    Screen s(width, height);
    s.write(message + shown(text));
    return s;
}

}  // namespace test

#endif
