// Writes a picture of every screen and dialog at one window size; ./check screenshots runs it for all four.

#include "arcade/block/GUIGame.h"
#include "arcade/bomb/BombHud.h"
#include "ballgame/screens/GUILine.h"
#include "ballgame/screens/GUISave.h"
#include "core/GameClient.h"
#include "core/Keys.h"
#include "core/Localization.h"
#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "menus/GUILanguage.h"
#include "menus/GUILobby.h"
#include "menus/GUIRemoveApp.h"
#include "menus/HttpRequestHandler.h"
#include "support/BombMoves.h"
#include "support/FileSizeLimit.h"
#include "support/MenuRoutes.h"
#include "support/ScoreServer.h"
#include "support/Tour.h"
#include "support/UnreadableFile.h"
#include "ui/GUIDialog.h"
#include "ui/GUIResult.h"
#include "ui/Toast.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <system_error>

using namespace kavrin;

namespace {

// The index is the number stored under keys::language and the offset from
// GUILanguage::kFirstFlagId, so the order has to match the game's own.
constexpr const char* kLanguages[]{"en", "vi", "ru", "id"};
constexpr int kMovesToMidPlay = 22;
constexpr int kMostMoves = 3000;
constexpr float kSettleTime = 1.2f;

/// Where the pictures go, and at what size they are taken.
struct Album {
    std::string folder;
    Size window;

    // The wait comes first, so it counts from the player's last action; the size in the file name
    // keeps runs at different sizes apart in one folder.
    void take(Player& player, const std::string& name, float wait = kSettleTime) const {
        player.wait(wait);
        player.screenshot(fmt::format("{}/{}-{}x{}.png", folder, name, window.width, window.height));
    }
};

/// The failures made up for the pictures of their toasts, which the log calls made up.
class MadeUpFailure : public std::error_category {
public:
    const char* name() const noexcept override { return "made up"; }
    std::string message(int code) const override {
        return std::generic_category().message(code) + " (made up for a screenshot)";
    }
    // Maps to the generic condition with the same number, so a comparison with
    // std::errc::no_space_on_device holds for the made-up ENOSPC as for a real one.
    std::error_condition default_error_condition(int code) const noexcept override {
        return {code, std::generic_category()};
    }
};

const std::error_category& madeUpFailure() {
    // An error_code points to its category, and categories are equal only by address, so there is
    // a single one that lasts until the program ends.
    static const MadeUpFailure category;
    return category;
}

/// From now on every write fails, as on a full disk.
void failEveryWrite() {
    // The replacement touches no file: it answers each write with the error alone.
    settings().setDisk([](const SettingsPlace& /*place*/, std::string_view /*bytes*/, bool /*sync*/) {
        return std::error_code(ENOSPC, madeUpFailure());
    });
}

PlayerOptions returningPlayer(const Album& album, int language = 0) {
    return {.window = album.window, .prepare = [language] {
                store(keys::language, language);
                store(keys::countPlayAllTime, 9);
                store(keys::showAnimation2, true);
            }};
}

/// Plays on until something shows, if it does in a reasonable time.
bool playUntil(const Tour& tour, Player& player, const std::function<bool()>& shows) {
    // Asks before each move, so nothing is played once it shows; the cap ends the wait for
    // something that never comes.
    for (int move = 0; move < kMostMoves && !shows(); ++move)
        tour.play(player);
    return shows();
}

void takeGame(const Album& album, const Tour& tour) {
    Player player(returningPlayer(album));
    const std::string name = "game-" + tour.name;
    tour.open(player);
    album.take(player, name + "-1-start");
    tour.play(player, kMovesToMidPlay);
    album.take(player, name + "-2-play", 0);

    // A game's own celebration has an OK button, but is no dialog.
    const auto covered = [&] { return GUIManager::getInstance().getLastGui() != &tour.screen(); };
    const auto offersMore = [&] { return player.showsPicture("btnOk.png") || player.showsPicture("btnReady.png"); };
    // Skipped when nothing shows within kMostMoves moves, so a game may end up with two pictures.
    if (playUntil(tour, player, [&] { return covered() || offersMore(); }))
        album.take(player, name + "-3-later", 2.5f);
}

/// Every step of the tutorials that point at cells, with its hint.
void takeTutorials(const Album& album) {
    for (const auto& [name, steps] : {std::pair{"bubble", 12}, {"bricks", 3}, {"bomb", 8}}) {
        Player player(returningPlayer(album));
        const Tour& tour = findTour(name);
        tour.open(player);
        for (int step = 0; step < steps; ++step) {
            // Taken before the step is played: number 00 shows the first hint, and bubble ends
            // with 11.
            album.take(player, fmt::format("tutorial-{}-{:02}", name, step), kSettleTime / 2);
            tour.play(player);
        }
    }
    // The twenty game's hand halfway through its first move and through its second, under each hint.
    Player player(returningPlayer(album));
    findTour("twenty").open(player);
    album.take(player, "tutorial-twenty-1", 1.85f);
    // The waits add up, so this is about 1.85 + 2.2 = 4.05 after the opening.
    album.take(player, "tutorial-twenty-3", 2.2f);
}

void takeOverlays(const Album& album) {
    Player player(returningPlayer(album));
    findTour("classic").open(player);
    findTour("classic").play(player, kMovesToMidPlay);
    player.tapButton(GUILine::Button::Resize);
    album.take(player, "overlay-sliders");
    player.tapButton(GUILine::Button::Help);
    album.take(player, "overlay-help");
    player.tapPicture("btnReady.png");
    // Shown directly, which spares playing to the end: a score equal to the best is pictured as a
    // new best, 148 against 1412 as an ordinary result.
    gui<GUIResult>().showGUI(1412, 1412);
    album.take(player, "overlay-result-best", 3.2f);
    gui<GUIResult>().showGUI(148, 1412);
    album.take(player, "overlay-result", 2.5f);

    player.restart();
    findTour("block").open(player);
    player.tapButton(GUIGame::Button::Help);
    album.take(player, "overlay-block-help");

    player.restart([] { store(keys::showHelpBomb, false); });
    openBombFinder(player);
    player.tapButton(BombButton::Face);
    album.take(player, "overlay-bomb-levels");
    player.tapPicture("btnClose.png");
    // A bomb is hit on purpose; the two pictures follow about 0.3 and 2.3 after the tap.
    tapBombCell(player, findBombCells(true).front());
    album.take(player, "overlay-bomb-explosion", 0.3f);
    album.take(player, "overlay-bomb-lost", 2);
}

void takeMenus(const Album& album, int language) {
    Player player(returningPlayer(album, language));
    const auto take = [&](const char* name, float wait = kSettleTime) {
        album.take(player, fmt::format("menu-{}-{}", name, kLanguages[language]), wait);
    };
    take("language");
    player.restart();
    take("splash", 0.8f);
    goToLobby(player);
    take("lobby");
    for (const char* key : {"VIEW_REWARD", "NOT_FINISH_REWARD", "CHECK_QUIT_GAME", "KICK_0", "INSTALL_GAME",
                            "START_NEW_GAME", "LOSE_GAME", "FINISH_TUTORIAL", "FINISH_INPUT_NAME"}) {
        // A new question takes the place of the open one, so only the last has to be closed; the
        // false keeps the Cancel button that the tap after the loop needs.
        gui<GUIDialog>().showGUI(localizedString(key), {}, false);
        take(("question-" + std::string(key)).c_str());
    }
    player.tapButton(GUIDialog::Button::Cancel);
    GUIManager::getInstance().showGui(gui<GUIRemoveApp>());
    take("old-edition");

    player.restart();
    goToLobby(player);
    player.tapButton(GUILobby::Button::Settings);
    take("settings");
    for (const char* key : {"FULL_IN_BOARD", "FULL_IN_STORE", "NEED_INPUT_NAME"}) {
        Toast::makeToast(kSettleTime, localizedString(key));
        take(("toast-" + std::string(key)).c_str(), kSettleTime / 2);
        // The toast is made for 1.2 and pictured at 0.6; 2.4 more let it go before the next one.
        player.wait(2 * kSettleTime);
    }
    failEveryWrite();
    // The added 1 makes the value differ from the stored one, so that the flush has something to
    // write and meets the failing disk.
    store(keys::timePlay, load(keys::timePlay) + 1);
    flushSettingsToDisk();
    take("toast-CANNOT_SAVE", kSettleTime / 2);
    {
        logWarning("Made up for a screenshot: a settings file that may not be read");
        // Lives until the end of the block, so the file is unreadable during this launch alone.
        const UnreadableFile unreadable(player.getDataFolder().getPath() + "/settings.json");
        player.restart(returningPlayer(album, language).prepare);
    }
    take("toast-CANNOT_READ_SAVE", kSettleTime / 2);
    // The stored language can't be read either: the notice shows again in the one chosen.
    player.tapButton(GUILanguage::kFirstFlagId + language);
    player.tapButton(GUILanguage::kOkId);
    take("toast-CANNOT_READ_SAVE-chosen", kSettleTime / 2);
    {
        logWarning("Made up for a screenshot: a settings file cut short");
        std::string cut = player.getDataFolder().read("settings.json");
        // Keeps everything up to and including the last comma: {"a":1,"b":2} becomes {"a":1, which
        // is no longer valid JSON. Without a comma rfind gives npos, and npos + 1 is 0, which
        // empties the text.
        cut.resize(cut.rfind(',') + 1);
        player.getDataFolder().write("settings.json", cut);
        player.restart();
    }
    take("toast-DAMAGED_SAVE", kSettleTime / 2);

    player.restart();
    goToMiniGames(player);
    take("mini-games");
    chooseMode(player, LobbyMode::Normal);
    take("panel-empty");
    player.tapPicture("btnPlay.png");
    findTour("classic").play(player, kMovesToMidPlay);
    player.tapButton(GUILine::Button::Save);
    take("slots");
    failEveryWrite();
    player.tapButton(static_cast<int>(GUISave::Button::Save));
    // The write may still be under way after the tap; waiting for it makes the failure known
    // before the picture.
    settings().waitForDisk();
    take("slots-CANNOT_SAVE", kSettleTime / 2);

    player.restart();
    findTour("bricks").open(player);
    take("brick-tutorial");

    // Overrides the count of 9 from returningPlayer, for the lobby as it looks with no game
    // played.
    player.restart([] {
        store(keys::countPlayAllTime, 0);
        store(keys::countUpdate, 1);
    });
    goToLobby(player);
    take("lobby-new");
    HttpResponse offer;
    offer.succeeded = true;
    offer.body = R"({"need_update": 2})";
    HttpRequestHandler::onCompleteGetVersion(offer);
    take("update");
}

/// The notices about the saves that come together, one after the other, and the longest of them.
void takeSaveNotices(const Album& album, int language) {
    // Declared before the player and so destroyed after it: the settings file that is linked to in
    // here outlasts the game.
    const TempFolder elsewhere;
    Player player(returningPlayer(album, language));
    const auto take = [&](const char* name) {
        album.take(player, fmt::format("menu-toast-{}-{}", name, kLanguages[language]), kSettleTime / 2);
    };
    settings().waitForDisk();
    std::string cut = player.getDataFolder().read("settings.json");
    cut.resize(cut.rfind(',') + 1);
    std::optional<FileSizeLimit> limit;
    // Puts the file cut short where the data folder's settings file is, or where it links to, and launches again: its
    // copy is kept and the first save fails, or no copy can be kept.
    const auto launchOnCut = [&](const std::string& file, bool copyKept) {
        logWarning("Made up for a screenshot: a settings file cut short");
        // Pending changes go to disk first, or a late save could replace the cut file before the
        // launch reads it.
        settings().flush();
        settings().waitForDisk();
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the launch.
        std::ofstream(file) << cut;
        if (!copyKept)
            limit.emplace();
        // The two cases use the limit in opposite ways. With a copy kept it starts only in this
        // callback and stops the first save; otherwise it has been on since before the launch,
        // stops the copy, and is lifted here. The cast gives both branches the type void.
        player.restart([&limit, copyKept] { copyKept ? void(limit.emplace()) : limit.reset(); });
        // The failure has to be known before the limit is lifted, or the save might still go
        // through.
        if (copyKept)
            player.waitUntil([] { return static_cast<bool>(settings().getWriteHealth().error); }, 1);
        player.step();
        limit.reset();
    };

    // The failed save follows the notice of the copy.
    constexpr float kFirstNoticeTime = 6;
    const std::string inData = player.getDataFolder().pathOf("settings.json");
    launchOnCut(inData, true);
    take("DAMAGED_SAVE-first");
    // Lets the first notice run out, so the next picture shows the one that follows it.
    player.wait(kFirstNoticeTime);
    take("DAMAGED_SAVE-then-CANNOT_SAVE");
    launchOnCut(inData, false);
    take("DAMAGED_SAVE_NOT_KEPT");
    // Told again over the lobby, with every mode unlocked, once the language is chosen.
    goToLobby(player);
    take("DAMAGED_SAVE_NOT_KEPT-lobby");
    // Written empty to create the folders, which an ofstream does not do; the long path makes for
    // the longest notice.
    const std::string far = elsewhere.write(
        "home/a-player-with-a-rather-long-name/.local/share/a-folder-with-a-rather-long-name/and-one-more-in-it/"
        "kavrin.json",
        "");
    // create_symlink fails when the name is taken, so the old file has to go first.
    std::filesystem::remove(inData);
    std::filesystem::create_symlink(far, inData);
    launchOnCut(far, true);
    take("DAMAGED_SAVE-elsewhere");
    goToLobby(player);
    take("DAMAGED_SAVE-elsewhere-lobby");
}

void takeOnlineMenus(const Album& album, int language) {
    // Declared first so that it outlives the player, which is given its address.
    const ScoreServer server(4);
    PlayerOptions options = returningPlayer(album, language);
    options.server = server.url();
    Player player(options);
    const auto take = [&](const char* name) {
        player.waitForReplies();
        album.take(player, fmt::format("menu-{}-{}", name, kLanguages[language]));
    };
    game->highscore = 17'500;
    player.waitForReplies();
    chooseMode(player, LobbyMode::Normal);
    take("panel");
    player.tapPicture("btnTop.png");
    player.type("Hồng Даша");
    take("name");
    player.tapPicture("btnOk.png");
    take("name-saved");
    player.tapButton(GUIDialog::Button::Ok);
    player.wait(kSettleTime);
    take("panel-ranked");

    player.restart();
    player.waitForReplies();
    chooseMode(player, LobbyMode::Normal);
    take("panel-welcome");
}

} // namespace

int main(int argc, char** argv) try {
    const std::span words(argv, argc);
    if (words.size() != 4) {
        logWarning("usage: kavrin_screenshots FOLDER WIDTH HEIGHT");
        return 2;
    }
    // std::stof throws on text that does not start with a number, which ends in the catch below
    // with exit code 1.
    const Album album{words[1], {std::stof(words[2]), std::stof(words[3])}};
    for (const Tour& tour : allTours())
        takeGame(album, tour);
    takeTutorials(album);
    takeOverlays(album);
    // Games, tutorials and overlays are pictured once, in language 0; the menus are taken again in
    // each language.
    for (int language = 0; language < std::ssize(kLanguages); ++language) {
        takeMenus(album, language);
        takeSaveNotices(album, language);
        takeOnlineMenus(album, language);
    }
} catch (const std::exception& error) {
    logWarning("{}", error.what());
    return 1;
}
