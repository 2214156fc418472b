#include "FrameLog.h"
#include "TourBenchmarks.h"
#include "core/Navigation.h"
#include "engine/scene/Stage.h"
#include "support/MenuRoutes.h"
#include "ui/GUIResult.h"

#include <fmt/core.h>
#include <malloc.h>

#include <numeric>

using namespace kavrin;

namespace {

constexpr int kFramesPerMinute = 60 * 60;
constexpr int kSensibleFrames = 10 * kFramesPerMinute;
constexpr int kCarelessFrames = 2 * kFramesPerMinute;
constexpr float kResultTime = 10;
constexpr double kMebibyte = 1 << 20;

FrameLog playAndBatch(const Tour& tour, int& results) {
    Player player(regularPlayer());
    player.afterFrame = [] { stage().render(); };
    tour.open(player);
    const FrameRecorder recorder(player, [&player] { return player.countDrawCalls(); });
    // Some games never end for a sensible player.
    Tour careless = tour;
    careless.makeMove = [](Player& tapper) { tapper.tap(viewSize().centre()); };
    for (results = 0; recorder.getLog().size() < kSensibleFrames + kCarelessFrames;) {
        results += player.isOnTop<GUIResult>();
        (recorder.getLog().size() < kSensibleFrames ? tour : careless).play(player);
    }
    return recorder.getLog();
}

/// The slowest frame to update and batch. A frame that hands the settings to the writer is reported apart, as
/// `savingMs`; a dialog's first frame belongs to `firstOpening`.
double busiestFrame(const Tour& tour, benchmark::UserCounters& counters) {
    int results = 0;
    const FrameLog log = quietestOf([&] { return playAndBatch(tour, results); });
    double slowest = 0;
    double slowestSaving = 0;
    double total = 0;
    for (const FrameCost& frame : log) {
        total += frame.milliseconds;
        double& record = frame.saves ? slowestSaving : slowest;
        if (!frame.opensScreen)
            record = std::max(record, frame.milliseconds);
    }
    counters["meanMs"] = total / static_cast<double>(log.size());
    counters["savingMs"] = slowestSaving;
    counters["drawCalls"] = std::ranges::max(log, {}, &FrameCost::drawCalls).drawCalls;
    counters["results"] = results;
    return slowest;
}

double heapInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMebibyte;
}

int countWithClosedScreens(const Player& player) {
    int nodes = player.countNodes();
    for (const auto& entry : GUIManager::getInstance().getScreens())
        if (!entry.second->getParent())
            nodes += Player::countSubtree(*entry.second);
    return nodes;
}

/// The dialog is built once and kept, which would look like growth in a game that lasts beyond five minutes.
void showResultOnce(Player& player) {
    goToLobby(player);
    gui<GUIResult>().showGUI(1, 1);
    player.wait(kResultTime);
    Navigation::showLobby();
}

/// The most nodes and heap, in MiB, that the first 5 minutes of play needed, and the most in 30.
double longPlay(const Tour& tour, benchmark::UserCounters& counters) {
    Player player(regularPlayer());
    int frames = 0;
    player.afterFrame = [&frames] {
        stage().render();
        ++frames;
    };
    showResultOnce(player);
    tour.open(player);
    frames = 0;
    int nodes = 0;
    double heap = 0;
    for (const int minutes : {5, 30}) {
        while (frames < minutes * kFramesPerMinute) {
            tour.play(player);
            player.sounds.clear();
            player.javaCalls.clear();
            nodes = std::max(nodes, countWithClosedScreens(player));
            heap = std::max(heap, heapInUse());
        }
        counters[fmt::format("nodes{:02}", minutes)] = nodes;
        counters[fmt::format("heap{:02}", minutes)] = heap;
    }
    return 0;
}

const bool kRegistered =
    benchmarkEach(allTours(), "busiestFrame", busiestFrame) && benchmarkEach(allTours(), "longPlay", longPlay);

} // namespace
