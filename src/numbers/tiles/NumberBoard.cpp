/*
 * Converts between cells and points of the board, runs the delayed steps of a turn and plays the
 * effects of merges and lost games. All the geometry rests on `cellSize`, which starts at zero, so
 * a derived board has to set it before it asks for a cell or a place.
 */
#include "numbers/tiles/NumberBoard.h"

#include "core/GameUtility.h"
#include "core/Hush.h"
#include "engine/actions/Actions.h"
#include "numbers/tiles/NumberTile.h"
#include "ui/effects/ParticleEffect.h"

namespace kavrin {

namespace {

constexpr float kPopupTextSize = 35;
constexpr int kPopupZ = 2;
constexpr int kPopupOpacity = 180;
constexpr Vec2 kPopupRise{0, 70};
constexpr float kPopupFadeInTime = 0.3f;
/// It rises, stays and fades for this long each.
constexpr float kPopupBeat = 0.5f;

} // namespace

NumberBoard::NumberBoard() {
    // Scaling the board leaves the middle of its bottom edge in place.
    setAnchorPoint({0.5f, 0});
    setClipping(true);
    setCascadeColor(true);
    setCascadeOpacity(true);
}

Vec2 NumberBoard::centreOf(PointGame cell) const {
    return (Vec2{static_cast<float>(cell.x), static_cast<float>(cell.y)} + kCentre) * cellSize;
}

std::optional<PointGame> NumberBoard::cellAt(Vec2 point, int columns, int rows) const {
    // With cells of 80, the point (170, 30) gives (2.125, 0.375) and so the cell (2, 0).
    const Vec2 cell = point / cellSize;
    // The range is checked before the conversion to whole numbers, which drops the fraction: a
    // point just left of the board, at -0.5, would otherwise count as column 0.
    if (cell.x >= 0 && cell.x < static_cast<float>(columns) && cell.y >= 0 && cell.y < static_cast<float>(rows))
        return PointGame{static_cast<int>(cell.x), static_cast<int>(cell.y)};
    return std::nullopt;
}

void NumberBoard::runStep(float wait, std::function<void()> step) {
    steps->runAction(after(wait, Hush::keep(std::move(step))));
}

void NumberBoard::stopSteps() {
    // Steps still waiting are dropped without being run.
    steps->stopAllActions();
}

void NumberBoard::playParticle(Vec2 place, int number) const {
    const Color tint = GameUtility::getColorMerge(number);
    for (const char* file : {"particles/FlyUp.plist", "particles/FlyUpSlow.plist"}) {
        const auto sparks = ParticleEffect::create(file);
        sparks->setPosition(toWorld(place) - Vec2{0, 0.4f * cellSize});
        sparks->setColors(tint, tint.withAlpha(0));
    }
}

void NumberBoard::effectScore(int number, Vec2 place) {
    if (Hush::isOn())
        return;
    GameText& label = scoreLabels.take(*this, "", kPopupTextSize);
    label.setText(GameUtility::toString(number));
    label.setZOrder(kPopupZ);
    label.setPosition(place);
    label.setOpacity(0);
    // The fade-in ends before the rise does, and the whole takes 1.5 seconds.
    label.runAction(sequence(spawn(fadeTo(kPopupFadeInTime, kPopupOpacity), backOut(moveBy(kPopupBeat, kPopupRise))),
                             delay(kPopupBeat), fadeOut(kPopupBeat), hide()));
}

void NumberBoard::effectImage(NumberTile& tile) {
    // The brick takes its place and colour from the tile, so the tile is cleared only afterwards.
    coinEffects.throwCoin(*this, pictureFile("480_800/tileChip.png"), tile.getPosition())
        .setColor(GameUtility::getColorMerge(tile.getNumber()));
    tile.clear();
}

void NumberBoard::hideEffects() {
    scoreLabels.hideAll();
    coinEffects.hideAll();
}

} // namespace kavrin
