#pragma once

#include <string>
#include <vector>

namespace app_test {

struct AppRun {
    int exit_code = -1;
    std::string out;  // standard output
    std::string err;  // standard error
    std::vector<std::string> lines() const;
    bool has_line(const std::string& line) const;
};

// Runs the built pasta-kitchen with these arguments (no shell), extra environment entries
// ("NAME=value", replacing inherited ones of that name) added, and waits for it. A `launcher`
// (a program and its arguments, e.g. {"/usr/bin/unshare", "-rn"}) runs the game in its place.
AppRun run_app(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
               const std::vector<std::string>& launcher = {});

// A fresh empty folder under the temporary directory.
std::string temp_dir();

}  // namespace app_test
