#include "FrameLog.h"
#include "TourBenchmarks.h"
#include "arcade/bomb/GUIMenuBomb.h"
#include "ballgame/screens/GUIHelp.h"
#include "ballgame/screens/GUISave.h"
#include "core/Navigation.h"
#include "engine/scene/Stage.h"
#include "menus/GUIChangeName.h"
#include "menus/GUILanguage.h"
#include "menus/GUILoadingGame.h"
#include "menus/GUILobby.h"
#include "menus/GUIRemoveApp.h"
#include "menus/GUISetting.h"
#include "menus/GUITop.h"
#include "support/Canvas.h"
#include "support/MenuRoutes.h"
#include "ui/GUIDialog.h"
#include "ui/GUIResult.h"

#include <stdexcept>

using namespace kavrin;

namespace {

/// Long enough for whatever slides or fades in to be drawn.
constexpr float kEntranceTime = 2;
/// On the way to a screen, drawing is only needed to load what the player would have seen.
constexpr int kDrawEveryOnTheWay = 20;

template <class Screen>
Tour reached(const std::string& name, const std::function<void(Player&)>& open) {
    return {name, open, []() -> BaseGUI& { return gui<Screen>(); }, {}, {}};
}

/// For a screen that the lobby has no button for. Opened from there, it finds the fewest of its pictures loaded.
template <class Screen>
Tour overLobby(
    const std::string& name, void (*show)() = [] { GUIManager::getInstance().showGui(gui<Screen>()); }) {
    return reached<Screen>(name, [show](Player& player) {
        goToLobby(player);
        stage().nextFrame(show);
    });
}

std::vector<Tour> allScreens() {
    std::vector<Tour> screens{
        reached<GUILanguage>("language", [](Player& /*player*/) {}),
        reached<GUILoadingGame>("splash", [](Player& player) { player.restart(); }),
        reached<GUILobby>("lobby", goToLobby),
        reached<GUITop>("panel", [](Player& player) { chooseMode(player, LobbyMode::Normal); }),
        reached<GUIMinigames>("minigames", goToMiniGames),
        overLobby<GUISetting>("settings"),
        overLobby<GUIChangeName>("name"),
        overLobby<GUIRemoveApp>("removeapp"),
        overLobby<GUIHelp>("help"),
        overLobby<GUISave>("slots", [] { gui<GUISave>().showGUI(false); }),
        overLobby<GUIMenuBomb>("bombmenu", [] { gui<GUIMenuBomb>().showGUI(); }),
        overLobby<GUIDialog>("dialog", [] { Navigation::showNotice("The quick brown fox jumps over the lazy dog."); }),
        overLobby<GUIResult>("result", [] { gui<GUIResult>().showGUI(12340, 12340); }),
    };
    screens.insert(screens.end(), allTours().begin(), allTours().end());
    return screens;
}

FrameLog openAndDraw(const Tour& tour) {
    Player player(regularPlayer());
    Canvas canvas;
    // The start of the GL driver is part of the program's first frame.
    canvas.capture();
    int frames = 0;
    std::optional<int> openedAt;
    const FrameRecorder recorder(player, [&] {
        if (!openedAt && tour.screen().isRunning())
            openedAt = frames;
        if (++frames % kDrawEveryOnTheWay == 0 || openedAt)
            canvas.capture();
        return 0;
    });
    tour.open(player);
    player.wait(kEntranceTime);
    if (!openedAt)
        throw std::runtime_error(tour.name + " does not open");
    return {recorder.getLog().begin() + *openedAt, recorder.getLog().end()};
}

/// The slowest frame of a screen's first entrance: built, its pictures decoded and uploaded, drawn and read back.
double firstOpening(const Tour& tour, benchmark::UserCounters& counters) {
    const FrameLog log = quietestOf([&] { return openAndDraw(tour); });
    counters["lastFrameMs"] = log.back().milliseconds;
    return std::ranges::max(log, {}, &FrameCost::milliseconds).milliseconds;
}

const bool kRegistered = benchmarkEach(allScreens(), "firstOpening", firstOpening);

} // namespace
