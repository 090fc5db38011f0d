/*
 * Starts other programs with posix_spawn, waits for them, reads back "key value" reports and finds
 * the running executable through /proc. RunChild blocks until the child has ended, so a file the
 * child wrote can be given to ReadReport straight afterwards.
 */
#include "Child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

extern char** environ;

namespace lumo::bench {

int RunChild(const std::string& program, const std::vector<std::string>& arguments,
             const std::vector<std::string>& extraEnvironment, const std::string& input,
             const std::filesystem::path& output) {
    // The extra entries go first because a getenv that searches from the front then finds them
    // ahead of inherited ones with the same name.
    std::vector<std::string> environment(extraEnvironment);
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Pointers are taken only once the strings have stopped being added, since a growing vector
    // moves them.
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], STDIN_FILENO);
    // If the child kept the write end open, its standard input would never reach end of file.
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    const std::string out = output.empty() ? "/dev/null" : output.string();
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    int failed = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[0]);
    if (!input.empty() && !failed) {
        auto written = ::write(pipeFds[1], input.data(), input.size());
        (void)written;
    }
    ::close(pipeFds[1]);
    if (failed) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::map<std::string, std::string> ReadReport(const std::filesystem::path& file) {
    std::map<std::string, std::string> report;
    std::ifstream in(file);
    // Extraction splits at white space, so neither keys nor values may contain any.
    for (std::string key, value; in >> key >> value;)
        report[key] = value;
    return report;
}

std::filesystem::path ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

}  // namespace lumo::bench
