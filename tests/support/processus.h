#ifndef PUPITRE_TESTS_SUPPORT_PROCESSUS_H
#define PUPITRE_TESTS_SUPPORT_PROCESSUS_H

// Runs a program as a child process, with its standard input a file, a pipe,
// closed, or a pseudo-terminal the test opens itself.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace test {

using namespace std::chrono_literals;

struct Exit {
    bool exited = false;  // ended by itself, not killed at the deadline
    int status = -1;      // its exit status when it did
};

// Success when the child ended by itself with `status`; otherwise says how
// it ended: EXPECT_TRUE(test::exited_with(child.wait())).
inline testing::AssertionResult exited_with(const Exit& exit, int status = 0) {
    if (!exit.exited) return testing::AssertionFailure() << "still running at the deadline, or killed";
    if (exit.status != status) return testing::AssertionFailure() << "exit status " << exit.status;
    return testing::AssertionSuccess();
}

enum class StdinKind { file, pipe, closed };

// What a started child has in common, whatever its standard input: output
// collected while waiting, and a kill when the test is done with it.
class Process {
public:
    virtual ~Process() = default;

    // Collects output for `delay`, then tells whether the child still runs.
    bool still_running_after(std::chrono::milliseconds delay);

    // Collects output until the child ends or the deadline passes; a child
    // still running then is killed.
    Exit wait(std::chrono::milliseconds timeout = 20s);

protected:
    Process() = default;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Waits at most `budget` for output and takes what arrived.
    virtual void pump(std::chrono::milliseconds budget) = 0;
    // Whether some output descriptor is still open.
    virtual bool draining() const = 0;

    bool reap(bool block);
    void kill_and_reap();

    pid_t pid_ = -1;

private:
    bool reaped_ = false;
    Exit exit_;
};

// Standard output and standard error go to pipes that the parent drains.
class Child : public Process {
public:
    // With StdinKind::file, `file` is opened for reading as standard input.
    Child(const std::string& program, StdinKind kind, const std::string& file = {},
          const std::vector<std::string>& args = {});
    ~Child() override;

    // Only with StdinKind::pipe.
    void write_stdin(const std::string& data);
    void close_stdin();

    const std::string& out() const { return out_; }
    const std::string& err() const { return err_; }

private:
    void pump(std::chrono::milliseconds budget) override;
    bool draining() const override { return out_fd_ >= 0 || err_fd_ >= 0; }

    int in_ = -1;
    int out_fd_ = -1;
    int err_fd_ = -1;
    std::string out_;
    std::string err_;
};

// A child on a fresh pseudo-terminal: its standard input, output and error
// are the terminal's slave side, and it leads its own session. Its TERM is
// "dumb": the terminal's own line discipline reads its lines, as it does for
// a terminal without escape codes; line editing is tested on a terminal
// emulator instead.
class PtyChild : public Process {
public:
    explicit PtyChild(const std::string& program, const std::vector<std::string>& args = {});
    ~PtyChild() override;

    // Waits until `text` appears on the screen after the last text expected.
    bool expect(const std::string& text, std::chrono::milliseconds timeout = 10s);

    // Keys as typed: "\r" is the Enter key.
    void type(const std::string& keys);

    // A message, and the keys a person types once it is on screen.
    struct Step {
        std::string message;
        std::string keys;
    };
    // Goes through `steps` in order; false when a message never shows.
    bool answer(const std::vector<Step>& steps, std::chrono::milliseconds timeout = 10s);

    // Everything the terminal showed, with carriage returns removed.
    std::string screen() const;

private:
    void pump(std::chrono::milliseconds budget) override;
    bool draining() const override { return master_ >= 0; }

    int master_ = -1;
    std::string seen_;
    std::size_t mark_ = 0;
};

}  // namespace test

#endif
