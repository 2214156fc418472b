/*
 * Turns a player's two frame hooks into a log with one entry for each frame, and merges the logs
 * of repeated runs into one. The opening hook reads the file's stamp and then the clock; the
 * closing hook draws, stops the clock and only then waits for the disk, so that wait stays out of
 * the measured time.
 */
#include "FrameLog.h"

#include "engine/storage/SettingsStore.h"

#include <sys/stat.h>

#include <stdexcept>

using namespace kavrin;

namespace {

constexpr int kRuns = 3;

/// Changes with every save, which puts a new file in the old one's place.
long saveStamp(const Player& player) {
    struct stat file {};
    stat((player.getDataFolder().getPath() + "/settings.json").c_str(), &file);
    return static_cast<long>(file.st_ino) + file.st_mtim.tv_nsec;
}

} // namespace

// The screen already on top counts as seen, so its frames don't set the opensScreen flag.
FrameRecorder::FrameRecorder(Player& player, std::function<int()> draw)
    : player(player), draw(std::move(draw)), seenScreens{GUIManager::getInstance().getLastGui()} {
    player.beforeFrame = [this] { beginFrame(); };
    player.afterFrame = [this] { endFrame(); };
}

// Both hooks hold this recorder's address and must not outlive it. Hooks that the player had
// before are not put back.
FrameRecorder::~FrameRecorder() {
    player.beforeFrame = player.afterFrame = nullptr;
}

void FrameRecorder::beginFrame() {
    settings().setSyncToDisk(true);
    lastSave = saveStamp(player);
    start = std::chrono::steady_clock::now();
}

void FrameRecorder::endFrame() {
    const int drawCalls = draw();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    // The write goes on beside the frames; once it is done the file tells whether this frame saved.
    settings().waitForDisk();

    const BaseGUI* top = GUIManager::getInstance().getLastGui();
    const bool isNew = std::ranges::count(seenScreens, top) == 0;
    if (isNew)
        seenScreens.push_back(top);
    log.push_back({taken.count(), drawCalls, saveStamp(player) != lastSave, isNew});
}

FrameLog quietestOf(const std::function<FrameLog()>& run) {
    FrameLog least = run();
    for (int repeat = 1; repeat < kRuns; ++repeat) {
        const FrameLog again = run();
        // Logs of different lengths also compare unequal, which keeps the index into `again` below
        // in range.
        if (!std::ranges::equal(least, again, {}, &FrameCost::drawCalls, &FrameCost::drawCalls))
            throw std::runtime_error("the same run went two ways");
        for (std::size_t frame = 0; frame < least.size(); ++frame)
            least[frame].milliseconds = std::min(least[frame].milliseconds, again[frame].milliseconds);
    }
    return least;
}
