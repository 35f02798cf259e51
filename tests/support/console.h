#ifndef PUPITRE_TESTS_SUPPORT_CONSOLE_H
#define PUPITRE_TESTS_SUPPORT_CONSOLE_H

// In-process stand-ins for the console: a string behind std::cin that can or
// cannot seek, and a capture of std::cout.

#include <cstddef>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace test {

// A redirected file can seek; a terminal or a pipe cannot.
enum class Seek { refused, allowed };

inline const char* to_string(Seek seek) { return seek == Seek::allowed ? "seekable" : "unseekable"; }

// Input read from a string. With Seek::refused every seek fails, as it does
// on a terminal or a pipe.
class TestInput : public std::stringbuf {
public:
    TestInput(const std::string& text, Seek seek) : std::stringbuf(text, std::ios::in), seek_(seek) {}

    // What has not been read yet.
    std::string rest() const { return std::string(gptr(), egptr()); }

protected:
    pos_type seekoff(off_type off, std::ios::seekdir dir, std::ios::openmode which) override {
        if (seek_ == Seek::refused) return pos_type(off_type(-1));
        return std::stringbuf::seekoff(off, dir, which);
    }

    pos_type seekpos(pos_type pos, std::ios::openmode which) override {
        if (seek_ == Seek::refused) return pos_type(off_type(-1));
        return std::stringbuf::seekpos(pos, which);
    }

private:
    Seek seek_;
};

// Input whose every read fails with an error, as a closed descriptor or a
// folder does once stdio synchronisation is off: the stream sets its bad
// flag, not end of file.
class BrokenInput : public std::streambuf {
public:
    std::size_t reads = 0;

protected:
    int_type underflow() override {
        ++reads;
        throw std::ios::failure("read error");
    }
};

// Puts a buffer behind std::cin for the object's lifetime, with a clean state
// on the way in and on the way out.
class StdinFrom {
public:
    explicit StdinFrom(std::streambuf& input) : saved_(std::cin.rdbuf(&input)) { std::cin.clear(); }
    ~StdinFrom() {
        std::cin.rdbuf(saved_);
        std::cin.clear();
    }
    StdinFrom(const StdinFrom&) = delete;
    StdinFrom& operator=(const StdinFrom&) = delete;

private:
    std::streambuf* saved_;
};

// Collects everything written to a stream (std::cout unless told) for the
// object's lifetime.
class StdoutCapture {
public:
    explicit StdoutCapture(std::ostream& stream = std::cout) : stream_(stream), saved_(stream.rdbuf(&text_)) {}
    ~StdoutCapture() {
        stream_.rdbuf(saved_);
        stream_.clear();
    }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    std::string str() const { return text_.str(); }

private:
    std::ostream& stream_;
    std::stringbuf text_;
    std::streambuf* saved_;
};

// What one asking of a prompt gave: its answer, what it wrote, and the input
// it left unread.
template <typename T>
struct Asked {
    T answer;
    std::string shown;
    std::string rest;
};

// Runs `ask` once with `text` behind std::cin and std::cout captured.
template <typename Ask>
auto asking(const std::string& text, Seek seek, Ask ask) {
    TestInput input(text, seek);
    StdinFrom in(input);
    StdoutCapture out;
    auto answer = ask();
    return Asked<decltype(answer)>{answer, out.str(), input.rest()};
}

// Asks `prompt` once through demander() with `text` behind std::cin.
template <typename Prompt>
auto ask(Prompt& prompt, const std::string& text, Seek seek = Seek::refused) {
    return asking(text, seek, [&prompt] { return prompt.demander(); });
}

// Input given in the pieces it was cut in, one read each, as a pipe gives
// what was written so far; `given` counts the pieces handed out.
class InPieces : public std::streambuf {
public:
    explicit InPieces(std::vector<std::string> parts) : pieces(std::move(parts)) {}
    std::size_t given = 0;

protected:
    int_type underflow() override {
        while (given < pieces.size() && pieces[given].empty()) ++given;
        if (given == pieces.size()) return traits_type::eof();
        std::string& p = pieces[given++];
        setg(p.data(), p.data(), p.data() + p.size());
        return traits_type::to_int_type(p[0]);
    }

private:
    std::vector<std::string> pieces;
};

// `text` cut in pieces of `size` bytes, the last one shorter.
inline std::vector<std::string> cut(const std::string& text, std::size_t size) {
    std::vector<std::string> parts;
    for (std::size_t at = 0; at < text.size(); at += size) parts.push_back(text.substr(at, size));
    return parts;
}

// `text` written `times` times.
inline std::string repeat(const std::string& text, std::size_t times) {
    std::string all;
    for (std::size_t i = 0; i < times; ++i) all += text;
    return all;
}

// How many times `needle` stands in `haystack`, without overlap.
inline std::size_t count(const std::string& haystack, const std::string& needle) {
    if (needle.empty()) return 0;
    std::size_t n = 0;
    for (auto at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + needle.size())) ++n;
    return n;
}

}  // namespace test

#endif
