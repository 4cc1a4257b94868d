// The game state, the mode progress in the saved settings, the settings file and the fill effect.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core_fixture.h"
#include "engine/prefs.h"
#include "engine/render.h"
#include "engine/services.h"
#include "game/core/game_manager.h"
#include "game/core/pref_keys.h"
#include "game/core/settings.h"
#include "game/effects/fill_up_fast.h"

using namespace core_test;
using game::GameManager;
using game::Order_Mode_Simple_Mode;

TEST_F(CoreTest, TheGameStateIsOneObjectThatOutlivesScenes) {
    // The value is written by this scene's own builder, so it must survive both the end of that
    // builder and the load of the next scene.
    add_scene("Pasta_Selection", [](engine::World&) { GameManager::Instance().G_Pasta_Shape = 6; });
    add_scene("Ingredients", [](engine::World&) {});
    GameManager& first = GameManager::Instance();
    EXPECT_EQ(&first, &GameManager::Instance());

    load("Pasta_Selection");
    load("Ingredients");
    EXPECT_EQ(GameManager::Instance().G_Pasta_Shape, 6);

    // A new world is a new run: the same object, every field back to zero.
    first.set_mode(game::Mode::Order);
    first.is_old_position = {1, 2, 3};
    // Constructing the world is enough to clear the state, with no scene loaded in it. The
    // reference taken earlier stays valid because the fields are reset in place: the shape goes
    // from 6 back to 0.
    engine::World next_run;
    EXPECT_EQ(&first, &GameManager::Instance());
    EXPECT_EQ(first.G_Pasta_Shape, 0);
    EXPECT_EQ(first.G_Order_Mode(), 0);
    EXPECT_FLOAT_EQ(first.is_old_position.x, 0);
}

TEST_F(CoreTest, ModeProgressCountsFinishedDishesUpToFiveAndSavesEachChange) {
    struct Case {
        const char* what;
        int before;
        int after;
    };
    // Both counters run through the same rows. The last one holds the cap: a sixth finished dish
    // leaves 5, not 6.
    const Case cases[] = {
        {"first dish", 0, 1},
        {"fifth dish", 4, 5},
        {"sixth dish", 5, 5},
    };
    engine::Prefs& prefs = world.prefs();
    for (const Case& c : cases) {
        // Setting the field directly starts each row from a known count, whatever the row before
        // left. The saved value is then read back to show that the finishing call itself writes
        // it.
        GameManager::Instance().Free_Mode_Int = c.before;
        GameManager::Instance().Free_Mode_Dish_Finished();
        EXPECT_EQ(GameManager::Instance().Free_Mode_Int, c.after) << c.what;
        EXPECT_EQ(prefs.get_int(game::pref::FreeModePref), c.after) << c.what;

        GameManager::Instance().Order_Mode_Int = c.before;
        GameManager::Instance().Order_Mode_Dish_Finished();
        EXPECT_EQ(prefs.get_int(game::pref::OrderModePref), c.after) << c.what;
    }

    // The recipe book opens at 5 and 5 only.
    prefs.set_int(game::pref::FreeModePref, 5);
    // Only the saved settings change here, not the counters in the state, so the answer has to
    // come from the settings. Free at 5 with order at 4 stays closed; one more order dish opens
    // the book.
    prefs.set_int(game::pref::OrderModePref, 4);
    EXPECT_FALSE(GameManager::Book_Mode_Open());
    prefs.set_int(game::pref::OrderModePref, 5);
    EXPECT_TRUE(GameManager::Book_Mode_Open());
}

TEST_F(CoreTest, SavedKeysAreTheGamesOwnNames) {
    // These strings are where a player's progress is stored. Changing a prefix or suffix would
    // leave values saved under the former key unread.
    EXPECT_EQ(game::pref::total_video_key("Lock_Shape_4"), "Lock_Shape_4totalVideo");
    EXPECT_EQ(game::pref::achievement_claimed_key("Chef"), "isChef");
    EXPECT_EQ(game::pref::achievement_unlock_key("FreeDish"), "FreeDishunlock");

    engine::Prefs& prefs = world.prefs();
    // A flag that was never written reads as false.
    EXPECT_FALSE(game::pref::get_flag(prefs, game::pref::PrivacyPolicy));
    game::pref::set_flag(prefs, game::pref::PrivacyPolicy, true);
    EXPECT_EQ(prefs.get_int(game::pref::PrivacyPolicy), 1);
    // Flags are stored as integers and compared with 1, so 2 reads as not set rather than as true.
    prefs.set_int(game::pref::AppRate, 2);
    EXPECT_FALSE(game::pref::get_flag(prefs, game::pref::AppRate)) << "only 1 counts as set";
}

namespace {

class SettingsFile : public CoreTest {
protected:
    std::string write(const std::string& text) {
        // The stream is a temporary, closed and flushed at the end of this statement, so the file
        // is complete before its path is returned. A second write replaces the text.
        std::ofstream(path) << text;
        return path.string();
    }
    // Removing a file that does not exist only returns false, so a test that never calls write()
    // ends cleanly too.
    ~SettingsFile() override { std::filesystem::remove(path); }
    // One file per test process: ctest runs the tests side by side.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pk_settings_" + std::to_string(::getpid()) + ".json");
};

}  // namespace

TEST_F(SettingsFile, TheShippedFileNamesNoOutsideAddressAndNeedsNoNetwork) {
    game::Settings s = game::load_settings(std::string(PK_SOURCE_DIR) + "/assets/settings.json");
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // log.
    EXPECT_TRUE(log.empty()) << log.front();
    // A build nobody configured never leaves the machine: a release sets its own pages.
    for (const std::string* link : {&s.rates_us, &s.moreGames, &s.privacypolicy, &s.store_page})
        EXPECT_EQ(*link, "");
    // The game needs no network: the no-internet check is off unless a configuration asks for it.
    EXPECT_EQ(s.Internet, "false");
}

TEST_F(SettingsFile, AMissingBrokenOrWrongEntryKeepsTheDefaultsWithOneLine) {
    // A default-built object is the yardstick, so these checks hold whatever the defaults are.
    const game::Settings defaults;

    game::Settings missing = game::load_settings("/nonexistent/settings.json");
    EXPECT_EQ(missing.privacypolicy, defaults.privacypolicy);
    EXPECT_EQ(log.size(), 1u);

    log.clear();
    game::Settings broken = game::load_settings(write("{ \"links\": "));
    EXPECT_EQ(broken.rates_us, defaults.rates_us);
    EXPECT_EQ(log.size(), 1u);

    log.clear();
    // Entries are judged one by one: the number 12 costs only moreGames its value, while the link
    // beside it is still read. The absent rates_us keeps its default without a log line, which is
    // why the count stays at one.
    game::Settings partial =
        game::load_settings(write(R"({"links": {"moreGames": 12, "privacypolicy": "https://kids.example/privacy"},
                  "remote_defaults": {"Internet": "false"}})"));
    EXPECT_EQ(partial.moreGames, defaults.moreGames);
    EXPECT_EQ(partial.privacypolicy, "https://kids.example/privacy");
    EXPECT_EQ(partial.rates_us, defaults.rates_us);
    EXPECT_EQ(partial.Internet, "false");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("moreGames"), std::string::npos) << log[0];

    // A section that is not an object is as wrong as an entry that is not text.
    log.clear();
    // Each bad section is reported by itself, links first, so a string and an array in their
    // places give two lines.
    game::Settings sections =
        game::load_settings(write(R"({"links": "https://kids.example", "remote_defaults": [1]})"));
    EXPECT_EQ(sections.rates_us, defaults.rates_us);
    EXPECT_EQ(sections.Internet, defaults.Internet);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("'links' in " + path.string()), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("'remote_defaults' in " + path.string()), std::string::npos) << log[1];
}

TEST_F(SettingsFile, AFileNestedFarTooDeepKeepsEveryDefault) {
    // Deep in a link or in the remote defaults, 50,000 levels down: read as broken, never walked.
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    // Each text has a well-formed privacy link ahead of the deep value. That link must be dropped
    // as well, which shows the file is refused as a whole and not kept up to the bad spot.
    for (const std::string& text :
         {R"({"links": {"privacypolicy": "https://kids.example/p", "rates_us": )" + deep + "}}",
          R"({"links": {"privacypolicy": "https://kids.example/p"}, "remote_defaults": {"Internet": )" + deep + "}}"}) {
        log.clear();
        game::set_settings_path(write(text));
        EXPECT_EQ(game::settings().privacypolicy, "") << text.substr(0, 60);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("nested deeper than 8 levels"), std::string::npos) << log[0];
        engine::RemoteConfig remote;
        game::load_remote_defaults(remote);
        // The fallback comes back because nothing was put under this key, not even a default.
        EXPECT_EQ(remote.get_string("Internet", "unset"), "unset");
    }
    // The path outlives the test, and the temporary file is about to be deleted, so later tests in
    // this process need the shipped file again.
    game::set_settings_path(PK_SOURCE_DIR "/assets/settings.json");
}

TEST_F(SettingsFile, ALinkThatIsNotAPlainWebAddressIsNeverOpened) {
    // The settings file is outside input: whatever it says goes through the safe open-link.
    game::Settings s = game::load_settings(write(
        R"({"links": {"privacypolicy": "file:///etc/passwd; rm -rf ~", "rates_us": "https://store.test/rate"}})"));
    EXPECT_FALSE(world.services().open_url(s.privacypolicy));
    EXPECT_TRUE(services.opened_urls.empty());
    EXPECT_TRUE(world.services().open_url(s.rates_us));
    // The list holds the second link alone, so the refused one never reached the device service.
    EXPECT_EQ(services.opened_urls, std::vector<std::string>{"https://store.test/rate"});
}

TEST_F(CoreTest, FillUpFastFillsFromEmptyInTwentyFramesEachTimeItIsEnabled) {
    engine::Ref<engine::GameObject> line = world.create("Pink-Angular-Line");
    engine::Ref<engine::Image> image = line->add_component<engine::Image>();
    engine::Ref<game::FillUpFast> fill = line->add_component<game::FillUpFast>();
    // Enabling sets the fill to 0, so the effect is switched off before 0.6 is written; otherwise
    // the check below could not tell an idle effect from a running one.
    fill->set_enabled(false);
    image->fill_amount = 0.6f;
    frame();
    EXPECT_FLOAT_EQ(image->fill_amount, 0.6f) << "a disabled effect leaves the picture alone";

    for (int round = 0; round < 2; ++round) {
        fill->set_enabled(true);
        EXPECT_FLOAT_EQ(image->fill_amount, 0);
        frame();
        EXPECT_NEAR(image->fill_amount, 0.05f, 1e-6);
        // A step is 1/20, or 0.05. One frame plus these 18 makes 19 steps, about 0.95, and the
        // next frame reaches 1.
        frames(18);
        EXPECT_LT(image->fill_amount, 1);
        frame();
        EXPECT_FLOAT_EQ(image->fill_amount, 1);
        frames(5);
        EXPECT_FLOAT_EQ(image->fill_amount, 1);
        // Switching off here makes the next round's enable a real change. That round starts from a
        // full picture, so it proves the fill is emptied again.
        fill->set_enabled(false);
    }
}

TEST_F(CoreTest, FillUpFastWorksOnThePicturesOwnFill) {
    engine::Ref<engine::GameObject> line = world.create("Blue-Angular-Line");
    engine::Ref<engine::Image> image = line->add_component<engine::Image>();
    line->add_component<game::FillUpFast>();
    frames(25);
    ASSERT_FLOAT_EQ(image->fill_amount, 1);

    // Another script sets the fill back: the effect takes it up from there, a step a frame.
    image->fill_amount = 0.5f;
    // The step is added to the picture's current fill, not to a count kept by the effect: 0.5
    // becomes 0.55, and nine more steps of 0.05 reach 1.
    frame();
    EXPECT_NEAR(image->fill_amount, 0.55f, 1e-6);
    frames(9);
    EXPECT_FLOAT_EQ(image->fill_amount, 1);

    // On a world sprite the alpha stands for the fill.
    engine::Ref<engine::GameObject> sprite_line = world.create("Pink-Angular-Line");
    engine::Ref<engine::SpriteRenderer> sprite = sprite_line->add_component<engine::SpriteRenderer>();
    sprite_line->add_component<game::FillUpFast>();
    // Alpha is 0 before any frame has run, so the effect finds its sprite as soon as it is added.
    // The sprite therefore has to be on the object first.
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    frames(20);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
}
