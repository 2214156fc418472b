/*
 * Gives number puzzles a dark ground, dark score panels and the rims around panels and boards. The
 * public functions choose pictures and captions, and two local helpers build the parts.
 */
#include "numbers/tiles/NightLook.h"

namespace kavrin::NightLook {

namespace {

constexpr Color kGroundTint{50, 50, 50};
constexpr Color kPanelTint{25, 25, 25};
/// How far the picture of a rim reaches beyond its plate, on each side.
constexpr float kRimMargin = 12;

// The plate's size is read once, so a plate that is resized later keeps a rim of the old size.
void addRim(Node& plate, std::string_view pictureFile) {
    const Size size = plate.getContentSize();
    const auto rim = plate.add<NineSlice>(pictureFile);
    // A plate of 100 by 60 gets a rim of 124 by 84.
    rim->setContentSize({size.width + 2 * kRimMargin, size.height + 2 * kRimMargin});
    rim->setPosition(size.centre());
    rim->setZOrder(-1);
}

// The score and best panels share their plate and tint and differ in caption and rim.
Ref<ScorePanel> addPanel(Node& parent, std::string_view caption, std::string_view rimFile,
                         const ScorePanel::Style& style) {
    auto panel = parent.add<ScorePanel>("480_800/bgNightPanel.png", caption, style);
    panel->setColor(kPanelTint);
    addRim(*panel, rimFile);
    return panel;
}

} // namespace

void addGround(BaseGUI& screen) {
    screen.addBackground("bgNight.png", From::File)->setColor(kGroundTint);
}

void addBoardRim(Node& board) {
    addRim(board, "480_800/rimBoard.png");
}

Ref<ScorePanel> addScorePanel(Node& parent, const ScorePanel::Style& style) {
    return addPanel(parent, "SCORE", "480_800/rimScore.png", style);
}

Ref<ScorePanel> addBestPanel(Node& parent, const ScorePanel::Style& style) {
    return addPanel(parent, "BEST", "480_800/rimBest.png", style);
}

} // namespace kavrin::NightLook
