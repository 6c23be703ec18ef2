/*
 * Starts a program with fork and execv, collects its standard output and error through one pipe,
 * then reaps it with wait4 so wall time, CPU time and peak memory all come from the same exit. A
 * failure before the child is reaped returns a ChildRun with ok false and zero measurements.
 */
#include "childrun.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

ChildRun runChild(const std::vector<std::string> &arguments)
{
    ChildRun run;
    // Built before the fork: the child may only exec.
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    int pipeEnds[2];
    // O_CLOEXEC keeps both pipe ends out of the executed program; only the descriptors that dup2
    // copies onto output and error stay open there.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return run;
    }
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        execv(argv[0], argv.data());
        static const char message[] = "cannot start the program\n";
        (void)!write(STDERR_FILENO, message, sizeof message - 1);
        _exit(127);
    }
    // The parent must close its own write end, or read would never see end of file and the loop
    // would block after the child exits.
    close(pipeEnds[1]);
    char buffer[4096];
    while (true) {
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n > 0)
            run.output.append(buffer, size_t(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(pipeEnds[0]);

    int status = 0;
    rusage usage {};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            return run;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto toSeconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    run.cpuSeconds = toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
    run.peakBytes = int64_t(usage.ru_maxrss) * 1024;  // Linux counts kilobytes
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (WIFSIGNALED(status))
        run.output += "killed by signal " + std::to_string(WTERMSIG(status)) + "\n";
    return run;
}
