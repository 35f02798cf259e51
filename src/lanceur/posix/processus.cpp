// The program run on Linux and macOS: a child process in a group of its
// own, its three standard streams on pipes, read and written with poll
// until it ends or the time is up; then the whole group is killed.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "src/lanceur/processus.h"

namespace pupitre {
namespace lanceur {

namespace {

using horloge = std::chrono::steady_clock;

void fermer(int& descripteur) {
    if (descripteur >= 0) ::close(descripteur);
    descripteur = -1;
}

// Takes what the descriptor has; false once it is at its end.
bool lire(int descripteur, std::string& recu) {
    char morceau[4096];
    const ssize_t n = ::read(descripteur, morceau, sizeof morceau);
    if (n > 0) recu.append(morceau, static_cast<std::size_t>(n));
    return n > 0 || (n < 0 && (errno == EINTR || errno == EAGAIN));
}

}  // namespace

fin executer(const std::vector<std::string>& commande, const std::string& entree, const std::string& journal,
             double secondes) {
    fin f;
    // A runner started with a standard stream closed would make it one of
    // the pipes, and close it in the child.
    for (int d = 0; d < 3; ++d)
        if (::fcntl(d, F_GETFD) == -1) ::open("/dev/null", O_RDWR);
    int versEntree[2], deSortie[2], deErreur[2];
    if (commande.empty() || ::pipe(versEntree) != 0) return f;
    if (::pipe(deSortie) != 0 || ::pipe(deErreur) != 0) return f;
    std::vector<char*> argv;
    for (const auto& a : commande) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Told to the parent when exec fails: the write end closes on success.
    int echec[2];
    if (::pipe(echec) != 0) return f;
    ::fcntl(echec[1], F_SETFD, FD_CLOEXEC);
    const pid_t pid = ::fork();
    if (pid < 0) return f;
    if (pid == 0) {
        ::setpgid(0, 0);
        ::dup2(versEntree[0], 0);
        ::dup2(deSortie[1], 1);
        ::dup2(deErreur[1], 2);
        for (int d : {versEntree[0], versEntree[1], deSortie[0], deSortie[1], deErreur[0], deErreur[1], echec[0]})
            ::close(d);
        ::setenv("PUPITRE_JOURNAL", journal.c_str(), 1);
        ::execvp(argv[0], argv.data());
        const char rate = 1;
        if (::write(echec[1], &rate, 1) < 0) {
        }
        ::_exit(127);
    }
    ::setpgid(pid, pid);
    // A program that ends before reading all it was given is no failure of
    // the runner's.
    ::signal(SIGPIPE, SIG_IGN);
    for (int d : {versEntree[0], deSortie[1], deErreur[1], echec[1]}) ::close(d);
    char rate = 0;
    f.lance = ::read(echec[0], &rate, 1) == 0;
    ::close(echec[0]);
    int ecrire = versEntree[1], sortie = deSortie[0], erreur = deErreur[0];
    ::fcntl(ecrire, F_SETFL, O_NONBLOCK);
    std::size_t ecrits = 0;
    if (entree.empty()) fermer(ecrire);
    const auto limite = horloge::now() + std::chrono::milliseconds(static_cast<long long>(secondes * 1000));
    int etat = 0;
    bool fini = false;
    while (!fini) {
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(limite - horloge::now()).count();
        if (reste <= 0) {
            f.aTemps = false;
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &etat, 0);
            break;
        }
        pollfd attendus[3];
        nfds_t n = 0;
        if (sortie >= 0) attendus[n++] = {sortie, POLLIN, 0};
        if (erreur >= 0) attendus[n++] = {erreur, POLLIN, 0};
        if (ecrire >= 0) attendus[n++] = {ecrire, POLLOUT, 0};
        if (n > 0) ::poll(attendus, n, static_cast<int>(reste < 50 ? reste : 50));
        for (nfds_t i = 0; i < n; ++i) {
            if (attendus[i].revents == 0) continue;
            if (attendus[i].fd == sortie && !lire(sortie, f.sortie)) fermer(sortie);
            if (attendus[i].fd == erreur && !lire(erreur, f.erreurs)) fermer(erreur);
            if (attendus[i].fd == ecrire) {
                const ssize_t m = ::write(ecrire, entree.data() + ecrits, entree.size() - ecrits);
                if (m > 0) ecrits += static_cast<std::size_t>(m);
                if ((m < 0 && errno != EAGAIN && errno != EINTR) || ecrits == entree.size()) fermer(ecrire);
            }
        }
        if (::waitpid(pid, &etat, WNOHANG) == pid) {
            // What it wrote before ending is still in the pipes; a process
            // it left behind may hold them open, so nothing is waited for.
            for (int* d : {&sortie, &erreur}) {
                if (*d < 0) continue;
                ::fcntl(*d, F_SETFL, O_NONBLOCK);
                std::string& recu = d == &sortie ? f.sortie : f.erreurs;
                char morceau[4096];
                for (ssize_t m; (m = ::read(*d, morceau, sizeof morceau)) > 0;)
                    recu.append(morceau, static_cast<std::size_t>(m));
            }
            fini = true;
        } else if (n == 0) {
            ::usleep(10000);
        }
    }
    fermer(ecrire);
    fermer(sortie);
    fermer(erreur);
    if (f.aTemps) {
        f.signal = WIFSIGNALED(etat);
        f.code = f.signal ? WTERMSIG(etat) : WEXITSTATUS(etat);
    }
    return f;
}

std::string nomDuSignal(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV";
        case SIGABRT:
            return "SIGABRT";
        case SIGFPE:
            return "SIGFPE";
        case SIGBUS:
            return "SIGBUS";
        case SIGILL:
            return "SIGILL";
        case SIGKILL:
            return "SIGKILL";
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGPIPE:
            return "SIGPIPE";
        default:
            return "";
    }
}

}  // namespace lanceur
}  // namespace pupitre
