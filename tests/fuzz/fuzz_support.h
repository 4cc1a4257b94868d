#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

// What the fuzz targets share: a property check that stops the run so libFuzzer keeps the input,
// a scratch folder of this process, and whole-file reads and writes.
namespace fuzz_support {

// A violated property: print what broke and abort, which libFuzzer reports with the input.
[[noreturn]] inline void fail(const char* what, const char* file, int line, std::string_view detail) {
    std::fprintf(stderr, "%s:%d: property violated: %s\n  %.*s\n", file, line, what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

#define FUZZ_CHECK(cond, detail)                                                \
    do {                                                                        \
        if (!(cond)) ::fuzz_support::fail(#cond, __FILE__, __LINE__, (detail)); \
    } while (0)

// A folder of this process, emptied at exit. The readers under test sync their writes; on the
// RAM disk a sync costs nothing, so a million inputs take minutes rather than hours.
inline const std::filesystem::path& scratch_dir(const char* target) {
    static const std::filesystem::path dir = [target] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        auto d = base / ("pk_fuzz_" + std::string(target) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(d, ec);
        std::filesystem::create_directories(d);
        return d;
    }();
    static const bool cleaned_at_exit = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        });
        return true;
    }();
    (void)cleaned_at_exit;
    return dir;
}

inline std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_file(const std::filesystem::path& p, std::string_view text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) fail("the fuzz input could be written", __FILE__, __LINE__, p.string());
}

// Empties the folder between inputs.
inline void clear_dir(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
}

}  // namespace fuzz_support
