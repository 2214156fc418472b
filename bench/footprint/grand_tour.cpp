// Plays every game in one run, in a real window and with sound, so that its peak memory can be read.

#include "app/Application.h"
#include "core/Navigation.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/render/Window.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"

using namespace kavrin;

namespace {

constexpr Size kWindow{540, 900};
constexpr int kMovesInEachGame = 100;
/// Often enough to see every effect.
constexpr int kDrawEvery = 12;

} // namespace

int main() try {
    Window window("Grand tour", kWindow, Application::getSurfaceFormat());
    Player player(regularPlayer(kWindow));
    audio().openDevice();
    player.afterFrame = [&window, frames = 0]() mutable {
        if (frames++ % kDrawEvery == 0)
            window.present();
    };
    for (const Tour& tour : allTours()) {
        tour.open(player);
        tour.play(player, kMovesInEachGame);
        Navigation::showLobby();
    }
} catch (const std::exception& error) {
    logWarning("{}", error.what());
    return 1;
}
