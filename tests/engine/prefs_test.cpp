#include "engine/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/log.h"
#include "engine/world.h"
#include "support/log_capture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using test_support::LogCapture;

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_file(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

class PrefsFile : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(testing::TempDir()) / ("pk_prefs_" + std::to_string(::getpid()) + "_" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = (dir / "prefs.json").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    WorldConfig config() const { return {.prefs_path = path}; }

    fs::path dir;
    std::string path;
};

}  // namespace

TEST(Prefs, TypesLiveSideBySideAndAWrongTypeReadsTheDefault) {
    World w;
    std::vector<std::string> trace;
    w.set_trace([&](std::string_view l) { trace.emplace_back(l); });
    Prefs& p = w.prefs();
    p.set_int("coins", 12);
    p.set_float("bar", 0.25f);
    p.set_string("date", "638400000000000000");
    p.set_int("was_float", 1);
    p.set_float("was_float", 1.5f);

    // Each key read as each type, with the defaults -1, -1 and "def".
    struct Case {
        const char* key;
        int as_int;
        float as_float;
        const char* as_string;
    };
    const Case cases[] = {
        {"coins", 12, -1, "def"},                // an int
        {"bar", -1, 0.25f, "def"},               // a float
        {"date", -1, -1, "638400000000000000"},  // a string
        {"was_float", -1, 1.5f, "def"},          // the later write's type wins
        {"Coins", -1, -1, "def"},                // keys are case-sensitive
        {"absent", -1, -1, "def"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p.get_int(c.key, -1), c.as_int) << c.key;
        EXPECT_EQ(p.get_float(c.key, -1), c.as_float) << c.key;
        EXPECT_EQ(p.get_string(c.key, "def"), c.as_string) << c.key;
    }
    EXPECT_EQ(p.get_int("absent"), 0);
    EXPECT_EQ(p.get_string("absent"), "");
    EXPECT_TRUE(p.has_key("coins"));
    EXPECT_TRUE(p.has_key("bar"));
    EXPECT_TRUE(p.has_key("date"));
    EXPECT_FALSE(p.has_key("absent"));
    EXPECT_EQ(trace, (std::vector<std::string>{"pref coins=12", "pref bar=0.25", "pref date=638400000000000000",
                                               "pref was_float=1", "pref was_float=1.5"}));
}

TEST_F(PrefsFile, ARestartReadsEveryValueBackWithItsType) {
    {
        World w(config());
        Prefs& p = w.prefs();
        p.set_int("i", 3);
        p.set_float("f", 3.0f);  // a whole float must not come back as an int
        p.set_float("tenth", 0.1f);
        p.set_int("min", INT_MIN);
        p.set_int("max", INT_MAX);
        p.set_string("s", "12");
        p.set_string("odd", "quote \" slash \\ newline \n é");
        w.step(1.0 / 60);
    }
    World w(config());
    Prefs& p = w.prefs();
    EXPECT_EQ(p.get_int("i"), 3);
    EXPECT_EQ(p.get_float("i", -1), -1);
    EXPECT_EQ(p.get_float("f"), 3.0f);
    EXPECT_EQ(p.get_int("f", -1), -1);
    EXPECT_EQ(p.get_float("tenth"), 0.1f);
    EXPECT_EQ(p.get_int("min"), INT_MIN);
    EXPECT_EQ(p.get_int("max"), INT_MAX);
    EXPECT_EQ(p.get_string("s"), "12");
    EXPECT_EQ(p.get_int("s", -1), -1);
    EXPECT_EQ(p.get_string("odd"), "quote \" slash \\ newline \n é");
}

TEST_F(PrefsFile, WritesReachTheFileAtTheEndOfTheFrameOnlyWhenSomethingChanged) {
    World w(config());
    w.prefs().set_int("coins", 1);
    EXPECT_EQ(w.prefs().get_int("coins"), 1);
    EXPECT_FALSE(fs::exists(path)) << "written before the frame ended";
    w.step(1.0 / 60);
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(Prefs(w, path).get_int("coins"), 1);

    // A frame without a change, or with a write of the same value, leaves the disk alone.
    fs::remove(path);
    w.step(1.0 / 60);
    w.prefs().set_int("coins", 1);
    w.step(1.0 / 60);
    EXPECT_FALSE(fs::exists(path));

    w.prefs().set_int("coins", 2);
    w.step(1.0 / 60);
    EXPECT_EQ(Prefs(w, path).get_int("coins"), 2);
    // The temporary file was renamed, not left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(PrefsFile, ACorruptFileIsMovedAsideAndTheGameStartsFromDefaults) {
    const std::string bad[] = {
        "{\"values\": {\"coins\": {\"type\": \"int\", \"value\": 5}",  // cut off
        "",                                                            // empty
        "[1, 2, 3]",                                                   // not an object
        "{\"values\": 7}",                                             // no values object
        // A value nested far too deep: reading it would go as deep, and writing it back would
        // indent every level anew.
        "{\"values\": {\"coins\": " + std::string(50000, '[') + std::string(50000, ']') + "}}",
        "{\"values\": {\"coins\": {\"type\": \"int\", \"value\": 5}, \"x\": " + std::string(9, '{') +
            std::string(9, '}') + "}}",
    };
    for (int n = 1; n <= static_cast<int>(std::size(bad)); ++n) {
        const std::string& text = bad[n - 1];
        write_file(path, text);
        LogCapture log;
        World w(config());
        EXPECT_FALSE(w.prefs().has_key("coins")) << text;
        std::string aside = path + ".corrupt-" + std::to_string(n);
        // Each bad file is kept under the next free number, none is overwritten.
        ASSERT_TRUE(fs::exists(aside)) << text;
        EXPECT_EQ(read_file(aside), text);
        EXPECT_FALSE(fs::exists(path));
        ASSERT_EQ(log.lines.size(), 1u) << text;
        // Handled: a warning, not an error.
        EXPECT_EQ(log.warnings, log.lines) << text;
        EXPECT_NE(log.lines[0].find(path + " "), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(aside), std::string::npos) << log.lines[0];

        w.prefs().set_int("coins", n);
        w.step(1.0 / 60);
        EXPECT_EQ(Prefs(w, path).get_int("coins"), n);
        fs::remove(path);
    }
}

TEST_F(PrefsFile, AFileIsCheckedByTheRulesOfTheStartUpReadAndEachSaveIsCounted) {
    struct Case {
        std::string text;
        std::string problem;
    };
    const Case cases[] = {
        {R"({"format": 1, "values": {"coins": {"type": "int", "value": 5}}})", ""},
        {R"({"values": {"coins": )", "does not parse as JSON"},
        {"[1, 2]", "is not a preference file (no \"values\" object)"},
        {R"({"values": {"coins": [[[[[[[1]]]]]]]}})", "is nested deeper than 8 levels"},
    };
    for (const Case& c : cases) {
        write_file(path, c.text);
        EXPECT_EQ(Prefs::file_problem(path), c.problem) << c.text;
    }
    EXPECT_EQ(Prefs::file_problem((dir / "missing.json").string()).rfind("cannot be read", 0), 0u);

    fs::remove(path);
    World w(config());
    w.prefs().set_int("coins", 1);
    w.step(1.0 / 60);
    w.step(1.0 / 60);
    w.prefs().set_int("coins", 2);
    w.step(1.0 / 60);
    EXPECT_EQ(w.prefs().saves(), 2u);
    EXPECT_EQ(Prefs::file_problem(path), "");
}

TEST_F(PrefsFile, EntriesOfUnknownTypesAreSkippedAndKept) {
    write_file(path, R"({"format": 1, "values": {
        "coins": {"type": "int", "value": 7},
        "sound": {"type": "bool", "value": true},
        "level": {"type": "int", "value": "three"},
        "huge": {"type": "int", "value": 99999999999},
        "list": [1, 2, 3],
        "boxed": {"type": "list", "value": [[1], [2]]}
    }})");
    LogCapture log;
    {
        World w(config());
        EXPECT_EQ(w.prefs().get_int("coins"), 7);
        EXPECT_FALSE(w.prefs().has_key("sound"));
        EXPECT_FALSE(w.prefs().has_key("level"));
        EXPECT_FALSE(w.prefs().has_key("huge"));
        EXPECT_EQ(log.lines.size(), 5u);
        for (const char* key : {"'sound'", "'level'", "'huge'", "'list'", "'boxed'"}) {
            bool named = std::any_of(log.lines.begin(), log.lines.end(),
                                     [&](const std::string& l) { return l.find(key) != std::string::npos; });
            EXPECT_TRUE(named) << key;
        }
        w.prefs().set_int("coins", 8);
        w.prefs().set_int("level", 3);
        w.step(1.0 / 60);
    }
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    // Another version of the game still finds its own entry; a key the game wrote again is the game's.
    auto values = nlohmann::json::parse(read_file(path))["values"];
    EXPECT_EQ(values["sound"]["type"], "bool");
    EXPECT_EQ(values["level"]["value"], 3);
    EXPECT_EQ(values["coins"]["value"], 8);
    // What holds no plain value is no setting of any version: it is not written back.
    EXPECT_FALSE(values.contains("list"));
    EXPECT_FALSE(values.contains("boxed"));
}

TEST_F(PrefsFile, AFailedWriteKeepsTheValuesAndTriesAgainAtTheNextChange) {
    // A plain file where the folder should be: no write can succeed, even for root.
    fs::path blocked = dir / "blocked";
    write_file(blocked, "x");
    std::string inner = (blocked / "prefs.json").string();
    LogCapture log;
    World w({.prefs_path = inner});
    w.prefs().set_int("coins", 5);
    w.step(1.0 / 60);
    EXPECT_EQ(w.prefs().get_int("coins"), 5);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(inner), std::string::npos) << log.lines[0];
    // Settings that do not reach the disk are lost at the next start: an error.
    EXPECT_EQ(log.errors, log.lines);
    EXPECT_EQ(w.prefs().saves(), 0u);
    w.step(1.0 / 60);
    w.prefs().set_int("coins", 6);
    w.step(1.0 / 60);
    EXPECT_EQ(log.lines.size(), 1u) << "one line per run of failures";
    EXPECT_FALSE(w.prefs().flush());

    fs::remove(blocked);
    w.prefs().set_float("bar", 0.5f);
    w.step(1.0 / 60);
    Prefs back(w, inner);
    EXPECT_EQ(back.get_int("coins"), 6);
    EXPECT_EQ(back.get_float("bar"), 0.5f);
}

TEST_F(PrefsFile, AWriterKilledMidWriteLeavesTheOldOrTheNewFile) {
    std::mt19937 rng(20240611);
    // A long value makes each write take a while, so that a kill can land inside one.
    auto blob = [](int n) { return std::string(200000, static_cast<char>('a' + n % 26)) + std::to_string(n); };
    for (int round = 0; round < 10; ++round) {
        {
            World w(config());
            w.prefs().set_int("n", 0);
            w.prefs().set_string("blob", blob(0));
            ASSERT_TRUE(w.prefs().flush());
        }
        // After a random number of finished writes the writer dies: in even rounds by SIGKILL at a
        // random moment, in odd rounds inside a write at a random byte (a file size limit makes
        // the kernel kill it with SIGXFSZ there).
        int wanted = std::uniform_int_distribution<int>(3, 20)(rng);
        bool cut = round % 2 == 1;
        rlim_t cut_at = std::uniform_int_distribution<rlim_t>(1, 200000)(rng);
        int acks[2];
        ASSERT_EQ(::pipe(acks), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The writer never returns into the test runner.
            try {
                ::close(acks[0]);
                World w(config());
                for (int n = 1; n < 100000; ++n) {
                    if (cut && n == wanted + 1) {
                        rlimit limit{cut_at, cut_at};
                        ::setrlimit(RLIMIT_FSIZE, &limit);
                    }
                    w.prefs().set_int("n", n);
                    w.prefs().set_string("blob", blob(n));
                    w.prefs().flush();
                    char done = 1;
                    if (::write(acks[1], &done, 1) != 1) break;
                }
            } catch (...) {
            }
            ::_exit(0);
        }
        ::close(acks[1]);
        // Ends the writer however this round leaves the block (a failed assertion included).
        // Only ever our own child: a pid of 0 or -1 would signal whole process groups.
        struct Reaper {
            pid_t pid;
            bool reaped = false;
            ~Reaper() {
                if (pid <= 0 || reaped) return;
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        };
        int status = 0;
        {
            Reaper reaper{child};
            using Clock = std::chrono::steady_clock;
            Clock::time_point first{}, last{};
            for (int got = 0; got < wanted; ++got) {
                char c;
                ASSERT_EQ(::read(acks[0], &c, 1), 1);
                last = Clock::now();
                if (got == 0) first = last;
            }
            if (cut) {
                ::waitpid(child, &status, 0);
                reaper.reaped = true;
            } else {
                // A random fraction of the time one write takes, measured on the way.
                auto cycle = (last - first) / (wanted - 1);
                auto kill_at = last + std::chrono::duration_cast<Clock::duration>(
                                          cycle * std::uniform_real_distribution<double>(0, 1.5)(rng));
                while (Clock::now() < kill_at) {
                }
            }
        }
        ::close(acks[0]);
        if (cut) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "round " << round;
        }

        LogCapture log;
        World w(config());
        EXPECT_TRUE(log.lines.empty()) << log.lines[0];
        EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
        int n = w.prefs().get_int("n", -1);
        EXPECT_GE(n, wanted) << "a finished write was lost";
        if (cut) {
            EXPECT_EQ(n, wanted) << "the cut write cannot have landed";
        }
        EXPECT_EQ(w.prefs().get_string("blob"), blob(n)) << "the values come from different writes";
        fs::remove(path);
    }
}
