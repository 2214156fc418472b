#pragma once

#include "engine/scene/ProgressBar.h"
#include "ui/GameText.h"

namespace kavrin {

/// The head of the level screen: the level's title, and bars for its time and its target. It shows the current run.
class LevelPanel : public Node {
public:
    /// The time bar lies `titleGap` below the title.
    LevelPanel(float titleY, float titleGap);

    /// The height at which the board may begin.
    float getBottom() const { return scoreRow.bar->getPositionY() - scoreRow.bar->getContentSize().height; }

    void showLevel();
    void showScore();
    void showTime();
    /// In the last seconds the time bar blinks and each second ticks.
    void warnOfLastSeconds();

private:
    /// A bar with a caption to its left, what is left to go on it, and the whole amount to its right.
    struct Row {
        Ref<ProgressBar> bar;
        Ref<GameText> left;
        Ref<GameText> whole;
    };

    Row addRow(std::string_view caption, float y, Color tint);
    Ref<GameText> createText(std::string_view content, Vec2 place, Color tint);

    Ref<GameText> titleText;
    Row timeRow;
    Row scoreRow;
    /// The second that ticked last; none before the warning.
    std::optional<int> lastTick;
};

} // namespace kavrin
