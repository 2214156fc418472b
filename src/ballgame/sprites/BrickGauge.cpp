/*
 * Lays a faint copy of the brick under a filling one and writes the count over both. Each new
 * count sets the text at once, while the bar glides to its level under the action name "fill".
 */
#include "ballgame/sprites/BrickGauge.h"

#include <fmt/format.h>

namespace kavrin {

namespace {

constexpr float kBrickScale = 0.7f;
constexpr int kEmptyOpacity = 100;
constexpr Color kCountColor{43, 202, 240};
constexpr float kFillTime = 0.4f;

} // namespace

BrickGauge::BrickGauge() {
    const Picture brick = sheetFrame("cell.png");
    const auto empty = add<Sprite>(brick);
    empty->setScale(kBrickScale);
    empty->setOpacity(kEmptyOpacity);
    fill = add<ProgressBar>(brick, FillFrom::Bottom);
    fill->setScale(kBrickScale);

    add<Sprite>(sheetFrame("bgBrickCount.png"));
    label = add<LabelBM>("0", FontType::Normal80);
    label->setAnchorPoint({0.5f, 0.75f});
    label->setScale(0.5f);
    label->setColor(kCountColor);
}

void BrickGauge::showCount(int placed, int threshold) {
    label->setText(fmt::format("{}/{}", placed, threshold));
    // The share stays at 1 once the count reaches the threshold, so extra bricks don't overfill
    // the bar; 3 of 12 fills it to 25 percent.
    const float share = placed < threshold ? static_cast<float>(placed) / static_cast<float>(threshold) : 1;
    fill->runNamedAction("fill", progressTo(kFillTime, 100 * share));
}

} // namespace kavrin
