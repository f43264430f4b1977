// Runs a program as a child process with an edited environment and collects its exit status
// and output: for tests of the executable's command line and of runs that need a display.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace lf::test {

struct ChildResult {
    int status = -1;  // exit status; 128 + signal when killed; -1 when it could not start
    std::string out;
    std::string err;
};

struct ChildEnv {
    std::vector<std::string> unset;          // removed from the test's environment
    std::map<std::string, std::string> set;  // added or replaced
};

// Kills the child after timeoutSeconds (status 128 + SIGKILL then).
inline ChildResult runChild(const std::string& program, const std::vector<std::string>& args,
                            const ChildEnv& env = {}, int timeoutSeconds = 120) {
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        std::string key = kv.substr(0, kv.find('='));
        // A key about to be set is dropped from the inherited list too, so it appears once. A key
        // in both unset and set ends up set.
        bool drop = env.set.count(key) > 0;
        for (const auto& u : env.unset) drop = drop || u == key;
        if (!drop) envStrings.push_back(kv);
    }
    for (const auto& [k, v] : env.set) envStrings.push_back(k + "=" + v);

    // These arrays only borrow pointers, so the strings must outlive execve. envp is filled after
    // envStrings stops growing, since a reallocation would invalidate its pointers. Building both
    // before fork leaves the child only system calls to make.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);

    ChildResult r;
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0) return r;
    if (pipe(errPipe) != 0) {
        close(outPipe[0]);
        close(outPipe[1]);
        return r;
    }
    pid_t pid = fork();
    if (pid == 0) {
        int devnull = open("/dev/null", O_RDONLY);
        if (devnull >= 0) dup2(devnull, 0);
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        close(outPipe[0]);
        close(errPipe[0]);
        execve(program.c_str(), argv.data(), envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and stdio buffers copied
        // from the test process, and the caller sees status 127.
        _exit(127);
    }
    // The parent must drop its write ends, or the reads below would never reach end of file.
    close(outPipe[1]);
    close(errPipe[1]);
    if (pid < 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        return r;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    // Both pipes are watched together, because a child blocked on a full stderr pipe would never
    // finish its stdout.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&r.out, &r.err};
    int remaining = 2;
    bool killed = false;
    while (remaining > 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            killed = true;
            break;
        }
        // The 200 ms limit brings a silent child back to the deadline check.
        if (poll(fds, 2, 200) < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[4096];
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, std::size_t(n));
            } else {
                close(fds[i].fd);
                // poll ignores negative descriptors, so the finished stream drops out while the
                // other goes on.
                fds[i].fd = -1;
                --remaining;
            }
        }
    }
    // Streams are still open here after a timeout or a failed poll.
    for (auto& f : fds)
        if (f.fd >= 0) close(f.fd);
    int ws = 0;
    // Reaps the child, killed or not, so no zombie remains.
    waitpid(pid, &ws, 0);
    if (WIFEXITED(ws))
        r.status = WEXITSTATUS(ws);
    else if (WIFSIGNALED(ws))
        r.status = 128 + WTERMSIG(ws);
    // A timeout overrides the collected status: SIGKILL is 9, giving 137.
    if (killed) r.status = 128 + SIGKILL;
    return r;
}

// Starts a program in the background with its output thrown away; the caller ends it and
// collects it (waitpid). Returns -1 when it could not fork.
inline pid_t startChild(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        int devnull = open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            dup2(devnull, 0);
            dup2(devnull, 1);
            dup2(devnull, 2);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

#ifdef LINGFU_EXE
// The game in the background, its output dropped; the caller ends it.
inline pid_t startGame(const std::vector<std::string>& args) {
    return startChild(LINGFU_EXE, args);
}
#endif

}  // namespace lf::test
