// Plays a tour for callgrind, which counts instructions where the game's time would vary with the machine's load.
//
//   kavrin_counted_play TOUR slowest [N]      the N slowest frames of the busiestFrame run, by time, least of three
//   kavrin_counted_play TOUR frames N,M,...   under callgrind --collect-atstart=no: one dump for each of those frames
//   kavrin_counted_play TOUR minutes N update|batching
//                                             under callgrind --collect-atstart=no: N minutes of sensible play, a dump
//                                             of the frames' updates (input and tick) or batching after each minute

#include "FrameLog.h"
#include "engine/scene/Stage.h"
#include "support/MenuRoutes.h"
#include "support/Tour.h"

#include <valgrind/callgrind.h>

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <ranges>
#include <set>
#include <sstream>
#include <string>

using namespace kavrin;

namespace {

constexpr int kFramesPerMinute = 60 * 60;
constexpr int kSensibleFrames = 10 * kFramesPerMinute;
constexpr int kCarelessFrames = 2 * kFramesPerMinute;

/// The busiestFrame run, up to the last frame counted, or whole.
FrameLog playAsBusiestFrame(const Tour& tour, const std::set<int>& counted) {
    Player player(regularPlayer());
    player.afterFrame = [] { stage().render(); };
    tour.open(player);
    const int last = counted.empty() ? kSensibleFrames + kCarelessFrames : *counted.rbegin() + 1;
    const FrameRecorder recorder(player, [&] {
        const int frame = static_cast<int>(recorder.getLog().size());
        const int drawCalls = player.countDrawCalls();
        if (counted.contains(frame)) {
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_DUMP_STATS_AT(fmt::format("frame {}", frame).c_str());
        }
        if (counted.contains(frame + 1))
            CALLGRIND_TOGGLE_COLLECT;
        return drawCalls;
    });
    if (counted.contains(0))
        CALLGRIND_TOGGLE_COLLECT;
    Tour careless = tour;
    careless.makeMove = [](Player& tapper) { tapper.tap(viewSize().centre()); };
    while (static_cast<int>(recorder.getLog().size()) < last)
        (recorder.getLog().size() < kSensibleFrames ? tour : careless).play(player);
    return recorder.getLog();
}

void printSlowest(const Tour& tour, int count) {
    const FrameLog log = quietestOf([&] { return playAsBusiestFrame(tour, {}); });
    std::vector<int> order(log.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, std::greater{}, [&](int frame) { return log[frame].milliseconds; });
    for (const int frame : order | std::views::take(count))
        fmt::print("frame {}: {:.3f} ms{}{}\n", frame, log[frame].milliseconds, log[frame].saves ? ", saves" : "",
                   log[frame].opensScreen ? ", opens a screen" : "");
}

/// Nodes out of sight that still run actions: in a pool they would run for as long as the screen lives.
int countBusyOutOfSight(const Node& node) {
    int count = node.hasActions() && !node.isOnScreen() ? 1 : 0;
    for (const auto& child : node.getChildren())
        count += countBusyOutOfSight(*child);
    return count;
}

void playMinutes(const Tour& tour, int minutes, bool updates) {
    Player player(regularPlayer());
    bool counting = false;
    const auto count = [&counting](bool on) {
        if (std::exchange(counting, on) != on)
            CALLGRIND_TOGGLE_COLLECT;
    };
    int frames = 0;
    player.beforeFrame = [&] { count(updates); };
    player.afterFrame = [&] {
        count(!updates);
        stage().render();
        count(false);
        if (++frames % kFramesPerMinute == 0) {
            const int minute = frames / kFramesPerMinute;
            CALLGRIND_DUMP_STATS_AT(fmt::format("minute {}", minute).c_str());
            fmt::print("minute {}: {} nodes, {} busy out of sight\n", minute, player.countNodes(),
                       countBusyOutOfSight(stage().getRoot()));
        }
    };
    tour.open(player);
    frames = 0;
    CALLGRIND_ZERO_STATS;
    while (frames < minutes * kFramesPerMinute) {
        tour.play(player);
        player.sounds.clear();
        player.javaCalls.clear();
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[1] == "slowest") {
        printSlowest(findTour(args[0]), args.size() > 2 ? std::stoi(args[2]) : 20);
    } else if (args.size() == 3 && args[1] == "frames") {
        std::set<int> counted;
        std::stringstream list(args[2]);
        for (std::string frame; std::getline(list, frame, ',');)
            counted.insert(std::stoi(frame));
        playAsBusiestFrame(findTour(args[0]), counted);
    } else if (args.size() == 4 && args[1] == "minutes") {
        playMinutes(findTour(args[0]), std::stoi(args[2]), args[3] == "update");
    } else {
        fmt::print(stderr, "usage: {} TOUR slowest [N] | TOUR frames N,M,... | TOUR minutes N update|batching\n",
                   argv[0]);
        return 2;
    }
    return 0;
}
