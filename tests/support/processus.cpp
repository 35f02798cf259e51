/*
 * Runs a program as a child process, behind pipes or a pseudo-terminal, and gathers its output
 * until it ends or a deadline passes. The constructors fork and exec; afterwards the parent reads
 * only through pump(), which hands its descriptors to drain(). wait(), still_running_after() and
 * expect() call pump() in a loop against one fixed deadline. The exit status is collected once by
 * reap() and kept. The destructors kill a child that is still running before they close its
 * output.
 */
#include "processus.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace test {

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string(what) + " failed"); }

// The pointers borrow from `program` and `args`, which must outlive the array. The closing null is
// what execv() stops at.
std::vector<char*> make_argv(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Clamped at zero because poll() takes a negative timeout as no limit.
std::chrono::milliseconds until(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return std::max(left, std::chrono::milliseconds(0));
}

void close_fd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Waits at most `budget` for something to arrive on the open descriptors and
// reads what is there. A descriptor that reaches its end (or EIO, the end of
// a pseudo-terminal) is closed.
void drain(std::vector<std::pair<int*, std::string*>> fds, std::chrono::milliseconds budget) {
    auto deadline = Clock::now() + budget;
    for (;;) {
        // Closed descriptors are left out, so `polled` and `open` share an index that `fds` does
        // not.
        std::vector<pollfd> polled;
        std::vector<std::pair<int*, std::string*>> open;
        for (auto& f : fds)
            if (*f.first >= 0) {
                polled.push_back({*f.first, POLLIN, 0});
                open.push_back(f);
            }
        if (polled.empty()) return;
        int wait_ms = static_cast<int>(until(deadline).count());
        int ready = ::poll(polled.data(), polled.size(), wait_ms);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return;
        for (std::size_t i = 0; i < polled.size(); ++i) {
            // Not only POLLIN: poll() also reports a hang-up or an error unasked, and the read
            // below turns it into the end of that stream.
            if (!polled[i].revents) continue;
            char buf[4096];
            ssize_t n = ::read(*open[i].first, buf, sizeof buf);
            if (n > 0)
                open[i].second->append(buf, static_cast<std::size_t>(n));
            else if (n == 0 || (errno != EINTR && errno != EAGAIN))
                close_fd(*open[i].first);
        }
        // One round of reads is enough: callers loop, and can look at the new text before waiting
        // again.
        return;
    }
}

}  // namespace

// True once the child has been collected. With WNOHANG, waitpid() gives 0 for a child still
// running, hence false. A child ended by a signal has `exited` false and status -1.
bool Process::reap(bool block) {
    if (reaped_) return true;
    int status = 0;
    pid_t r;
    do r = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
    while (r < 0 && errno == EINTR);
    if (r != pid_) return false;
    reaped_ = true;
    exit_.exited = WIFEXITED(status);
    exit_.status = exit_.exited ? WEXITSTATUS(status) : -1;
    return true;
}

void Process::kill_and_reap() {
    // kill() with a pid of 0 or -1 would signal a whole group of processes.
    if (reaped_ || pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    reap(true);
}

// Reads during the delay, so that a child writing a lot is not stuck on a full pipe. If its output
// closes early, the rest of the delay is slept, then the child is checked again.
bool Process::still_running_after(std::chrono::milliseconds delay) {
    auto deadline = Clock::now() + delay;
    while (draining() && Clock::now() < deadline) pump(until(deadline));
    if (reap(false)) return false;
    ::usleep(static_cast<useconds_t>(std::chrono::duration_cast<std::chrono::microseconds>(until(deadline)).count()));
    return !reap(false);
}

Exit Process::wait(std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    // Output ends when the child does: pipes reach their end, and reading a
    // pseudo-terminal's master fails with EIO once its slave side is closed.
    while (draining() && Clock::now() < deadline) pump(until(deadline));
    while (!reap(false) && Clock::now() < deadline) ::usleep(1000);
    if (!reap(false)) {
        kill_and_reap();
        // The child may end by itself between the last check and the kill; this still reports the
        // timeout.
        exit_.exited = false;
    }
    return exit_;
}

// With SIGPIPE ignored, writing to a child that has gone fails with an error instead of ending the
// test process.
Child::Child(const std::string& program, StdinKind kind, const std::string& file,
             const std::vector<std::string>& args) {
    ::signal(SIGPIPE, SIG_IGN);
    int in[2] = {-1, -1}, out[2], err[2];
    if (kind == StdinKind::pipe && ::pipe(in) != 0) fail("pipe");
    if (::pipe(out) != 0 || ::pipe(err) != 0) fail("pipe");
    auto argv = make_argv(program, args);
    pid_ = ::fork();
    if (pid_ < 0) fail("fork");
    if (pid_ == 0) {
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        switch (kind) {
            case StdinKind::file: {
                int fd = ::open(file.c_str(), O_RDONLY);
                // 126 tells an input that could not be opened from 127, a program that could not
                // be run.
                if (fd < 0) ::_exit(126);
                ::dup2(fd, 0);
                ::close(fd);
                break;
            }
            case StdinKind::pipe:
                ::dup2(in[0], 0);
                break;
            case StdinKind::closed:
                ::close(0);
                break;
        }
        // Includes the child's own copy of the stdin pipe's write end; left open, it would keep
        // that input from ever reaching its end.
        for (int fd = 3; fd < 1024; ++fd) ::close(fd);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    // The parent drops the child's ends: while it held a write end of the output pipes, they would
    // never report their end.
    if (kind == StdinKind::pipe) {
        ::close(in[0]);
        in_ = in[1];
    }
    ::close(out[1]);
    ::close(err[1]);
    out_fd_ = out[0];
    err_fd_ = err[0];
}

Child::~Child() {
    close_stdin();
    kill_and_reap();
    close_fd(out_fd_);
    close_fd(err_fd_);
}

void Child::write_stdin(const std::string& data) {
    std::size_t done = 0;
    // write() may take only part of the data, so the loop goes on from `done`.
    while (done < data.size()) {
        ssize_t n = ::write(in_, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the child stopped reading
        done += static_cast<std::size_t>(n);
    }
}

void Child::close_stdin() { close_fd(in_); }

void Child::pump(std::chrono::milliseconds budget) { drain({{&out_fd_, &out_}, {&err_fd_, &err_}}, budget); }

PtyChild::PtyChild(const std::string& program, const std::vector<std::string>& args) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) fail("posix_openpt");
    const char* slave_name = ::ptsname(master_);
    if (!slave_name) fail("ptsname");
    // Copied because ptsname() returns a buffer that a later call may overwrite.
    std::string slave(slave_name);
    auto argv = make_argv(program, args);
    pid_ = ::fork();
    if (pid_ < 0) fail("fork");
    if (pid_ == 0) {
        ::setsid();
        int fd = ::open(slave.c_str(), O_RDWR);  // becomes the controlling terminal
        if (fd < 0) ::_exit(126);
        ::dup2(fd, 0);
        ::dup2(fd, 1);
        ::dup2(fd, 2);
        for (int other = 3; other < 1024; ++other) ::close(other);
        ::setenv("TERM", "dumb", 1);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
}

PtyChild::~PtyChild() {
    kill_and_reap();
    close_fd(master_);
}

void PtyChild::pump(std::chrono::milliseconds budget) { drain({{&master_, &seen_}}, budget); }

// The terminal turns "\n" into "\r\n"; without the "\r", tests can look for plain "\n".
std::string PtyChild::screen() const {
    std::string text = seen_;
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// The search starts at `mark_`, just past the last match, so one showing of a message cannot
// satisfy two calls: "Votre nom : " found at 0 moves the mark to 12. Text already received is
// tried before the deadline is checked.
bool PtyChild::expect(const std::string& text, std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    for (;;) {
        auto shown = screen();
        auto at = shown.find(text, mark_);
        if (at != std::string::npos) {
            mark_ = at + text.size();
            return true;
        }
        if (master_ < 0 || Clock::now() >= deadline) return false;
        pump(until(deadline));
    }
}

void PtyChild::type(const std::string& keys) {
    if (master_ >= 0) {
        ssize_t n = ::write(master_, keys.data(), keys.size());
        (void)n;
    }
}

// The timeout holds for each step, not for the sum. The first message that does not show stops the
// typing.
bool PtyChild::answer(const std::vector<Step>& steps, std::chrono::milliseconds timeout) {
    for (const auto& step : steps) {
        if (!expect(step.message, timeout)) return false;
        type(step.keys);
    }
    return true;
}

}  // namespace test
