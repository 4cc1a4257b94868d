// Includes run one way: down the layers, never sideways between two folders of one layer, and
// never round in a loop. The check reads every #include "..." of app/, game/, platform/ and
// engine/ as text, so a wrong include fails here before anyone builds on it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The layers, from the top down; the folders on one line are one layer. game/game.cpp is the scene
// catalogue, which puts every scene's builder into the game, so it stands over them all.
struct Folder {
    std::string path;
    int layer;
};
const std::vector<Folder> kFolders = {
    {"app", 9},
    {"game/game.h", 8},
    {"game/game.cpp", 8},
    {"game/autoplay", 7},
    {"game/kitchens", 6},
    {"game/menus", 6},
    {"game/minigames", 6},
    {"game/economy", 5},
    {"game/effects", 5},
    {"game/serving", 5},
    {"game/ads", 5},
    {"game/parents", 5},
    {"game/interaction", 4},
    {"game/core", 3},
    {"platform", 2},
    {"engine", 1},
};

// The folder a file belongs to (the longest match), if it lies in one.
std::optional<Folder> folder_of(const std::string& file) {
    std::optional<Folder> best;
    for (const Folder& f : kFolders) {
        bool inside = file == f.path || file.starts_with(f.path + "/");
        if (inside && (!best || f.path.size() > best->path.size())) best = f;
    }
    return best;
}

// The catalogue's header and source are one folder's worth.
std::string unit(const Folder& f) { return fs::path(f.path).replace_extension().generic_string(); }

using Graph = std::map<std::string, std::vector<std::string>>;

// Every file's includes of the project's own files, as paths from `root`. An include is read from
// the root first, then beside the including file.
Graph read_includes(const fs::path& root) {
    static const std::regex include_line(R"re(^\s*#\s*include\s*"([^"]+)")re");
    Graph graph;
    for (const char* top : {"app", "game", "platform", "engine"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::string file = fs::relative(entry.path(), root).generic_string();
            std::vector<std::string>& out = graph[file];
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (!std::regex_search(line, m, include_line)) continue;
                std::string target = m[1].str();
                if (fs::exists(root / target)) {
                    out.push_back(fs::path(target).lexically_normal().generic_string());
                } else if (fs::path beside = entry.path().parent_path() / target; fs::exists(beside)) {
                    out.push_back(fs::relative(beside, root).lexically_normal().generic_string());
                }
            }
        }
    }
    return graph;
}

// One line per include that runs up a layer or sideways between two folders of one layer.
std::vector<std::string> crossings(const Graph& graph) {
    std::vector<std::string> found;
    for (const auto& [file, targets] : graph) {
        std::optional<Folder> from = folder_of(file);
        if (!from) continue;
        for (const std::string& target : targets) {
            std::optional<Folder> to = folder_of(target);
            if (!to) continue;
            if (to->layer > from->layer)
                found.push_back("up: " + file + " -> " + target);
            else if (to->layer == from->layer && unit(*to) != unit(*from))
                found.push_back("sideways: " + file + " -> " + target);
        }
    }
    return found;
}

// One line per include loop, the files in the order they include each other.
std::vector<std::string> loops(const Graph& graph) {
    std::vector<std::string> found;
    std::map<std::string, int> state;  // 1 on the path being walked, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> walk = [&](const std::string& file) {
        state[file] = 1;
        path.push_back(file);
        if (auto it = graph.find(file); it != graph.end()) {
            for (const std::string& target : it->second) {
                if (state[target] == 1) {
                    auto start = std::find(path.begin(), path.end(), target);
                    std::string loop;
                    for (auto p = start; p != path.end(); ++p) loop += *p + " -> ";
                    found.push_back("loop: " + loop + target);
                } else if (state[target] == 0) {
                    walk(target);
                }
            }
        }
        path.pop_back();
        state[file] = 2;
    };
    for (const auto& entry : graph)
        if (state[entry.first] == 0) walk(entry.first);
    return found;
}

std::string listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

TEST(IncludeCheck, EveryIncludeRunsDownTheLayersAndNoneGoesRoundALoop) {
    Graph graph = read_includes(PK_SOURCE_DIR);
    ASSERT_TRUE(graph.contains("game/core/game_manager.h")) << "the sources were not found under " << PK_SOURCE_DIR;
    std::vector<std::string> wrong = crossings(graph);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " includes run up a layer or sideways:" << listed(wrong);
    std::vector<std::string> round = loops(graph);
    EXPECT_TRUE(round.empty()) << round.size() << " include loops:" << listed(round);
}

// The check on a small tree of its own, so a check that finds nothing cannot pass for one that
// looks at nothing.
class IncludeCheckTree : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("pk_include_check_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void file(const std::string& path, const std::vector<std::string>& includes) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream out(root_ / path);
        for (const std::string& inc : includes) out << "#include \"" << inc << "\"\n";
    }

    fs::path root_;
};

TEST_F(IncludeCheckTree, FindsIncludesUpSidewaysAndRoundALoop) {
    file("engine/world.h", {});
    file("game/core/coins.cpp", {"engine/world.h", "game/menus/shop.h"});     // up
    file("game/menus/shop.h", {"game/core/coins.h", "game/kitchens/pot.h"});  // sideways
    file("game/core/coins.h", {});
    file("game/kitchens/pot.h", {"pot_parts.h"});  // beside it
    file("game/kitchens/pot_parts.h", {"game/kitchens/pot.h"});
    file("game/game.cpp", {"game/kitchens/pot.h", "game/menus/shop.h"});  // the catalogue may
    file("app/main.cpp", {"game/game.h", "<not/ours.h>"});
    file("game/game.h", {});

    Graph graph = read_includes(root_);
    std::vector<std::string> wrong = crossings(graph);
    std::vector<std::string> expected = {"up: game/core/coins.cpp -> game/menus/shop.h",
                                         "sideways: game/menus/shop.h -> game/kitchens/pot.h"};
    EXPECT_EQ(wrong, expected);
    std::vector<std::string> round = loops(graph);
    ASSERT_EQ(round.size(), 1u) << listed(round);
    EXPECT_NE(round[0].find("game/kitchens/pot.h -> game/kitchens/pot_parts.h -> game/kitchens/pot.h"),
              std::string::npos)
        << round[0];
}

TEST_F(IncludeCheckTree, DownwardIncludesAndOneFolderInsideItselfPass) {
    file("engine/world.h", {});
    file("platform/sdl/draw.cpp", {"engine/world.h"});
    file("game/core/coins.h", {"engine/world.h"});
    file("game/interaction/drag.h", {"game/core/coins.h"});
    file("game/serving/judges.h", {"game/interaction/drag.h"});
    file("game/kitchens/pot/scene.cpp", {"game/kitchens/order/board.h", "game/serving/judges.h"});
    file("game/kitchens/order/board.h", {});
    file("game/autoplay/route.cpp", {"game/kitchens/pot/scene.cpp"});

    Graph graph = read_includes(root_);
    EXPECT_TRUE(crossings(graph).empty()) << listed(crossings(graph));
    EXPECT_TRUE(loops(graph).empty()) << listed(loops(graph));
}

}  // namespace
