#pragma once

#include "support/Player.h"

#include <chrono>

/// What one frame cost.
struct FrameCost {
    double milliseconds = 0;
    int drawCalls = 0;
    /// The frame handed the settings to the writer, which puts them on the disk beside the frames.
    bool saves = false;
    /// A screen or dialog came up for the first time.
    bool opensScreen = false;
};

using FrameLog = std::vector<FrameCost>;

/// Logs a player's frames for as long as it lives, each from its input to the end of `draw`, which
/// returns its draw calls.
class FrameRecorder {
public:
    FrameRecorder(Player& player, std::function<int()> draw);
    ~FrameRecorder();

    const FrameLog& getLog() const { return log; }

private:
    void beginFrame();
    void endFrame();

    Player& player;
    std::function<int()> draw;
    FrameLog log;
    std::chrono::steady_clock::time_point start;
    long lastSave = 0;
    std::vector<const kavrin::BaseGUI*> seenScreens;
};

/// Makes the same run several times and keeps each frame's least time, which leaves out what the machine's other work
/// added. Throws if the runs differ.
FrameLog quietestOf(const std::function<FrameLog()>& run);
