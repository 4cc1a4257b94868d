#include "run_app.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace app_test {

std::vector<std::string> AppRun::lines() const {
    std::vector<std::string> out_lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) out_lines.push_back(line);
    return out_lines;
}

bool AppRun::has_line(const std::string& line) const {
    for (auto& l : lines())
        if (l == line) return true;
    return false;
}

std::string temp_dir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pk_app_test_XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

namespace {
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

AppRun run_app(const std::vector<std::string>& args, const std::vector<std::string>& env,
               const std::vector<std::string>& launcher) {
    AppRun run;
    std::string dir = temp_dir();
    std::string out_path = dir + "/stdout", err_path = dir + "/stderr";

    std::vector<std::string> argv_s = launcher;
    argv_s.push_back(PK_APP_EXE);
    argv_s.insert(argv_s.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The extra entries take the place of inherited ones of the same name.
    auto name_of = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> env_s;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        bool replaced = false;
        for (auto& x : env) replaced = replaced || name_of(x) == name_of(entry);
        if (!replaced) env_s.push_back(entry);
    }
    env_s.insert(env_s.end(), env.begin(), env.end());
    std::vector<char*> envp;
    for (auto& e : env_s) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc == 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
    }
    run.out = slurp(out_path);
    run.err = slurp(err_path);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return run;
}

}  // namespace app_test

// In a sanitizer build: SDL's audio start-up opens a D-Bus connection (for the audio thread's
// priority) when there is a display, and libdbus keeps a small buffer of it for the life of the
// process. That is the system's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
