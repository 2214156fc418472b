/*
 * Plays the passing effects over the board: rising labels, bursts, flying bonus icons and skeletal
 * animations. Labels, bursts and icons are taken from pools and end their run with hide, so
 * whatever a run changes has to be set again when a node is taken. The skeletal animations hang on
 * a node of their own, which clear empties in one step. Points, bursts and icon flights are left
 * out while Hush is on.
 */
#include "arcade/block/BlockEffects.h"

#include "arcade/block/ConfigData.h"
#include "core/GameUtility.h"
#include "core/Hush.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Stage.h"
#include "skeleton/SkeletalEffects.h"
#include "ui/effects/NewBestEffect.h"
#include "ui/effects/ParticleEffect.h"

namespace kavrin {

namespace {

constexpr int kIconZ = 1;
constexpr int kBurstZ = 2;
constexpr float kFadeTime = 0.5f;
constexpr float kPopupTime = 0.5f;
constexpr float kBurstTime = 0.4f;
constexpr float kShardScale = 0.4f;
constexpr float kPopupStayTime = 1;
constexpr float kExtraMoveTime = 0.5f;
constexpr float kExtraSwellTime = 1;
// What is left of the flight once the move and the swell are taken off, so the total flight time
// must be at least 1.5 seconds, or this turns negative.
constexpr float kExtraRestTime = BlockEffects::kExtraFlightTime - kExtraMoveTime - kExtraSwellTime;
constexpr float kExtraSwollenScale = 10;
constexpr Vec2 kRise{0, 100};

} // namespace

BlockEffects::BlockEffects(const BlockLayout& blockLayout) : layout(blockLayout), armatures(add()) {
    for (const char* effect :
         {"no_top", "cast_skill_cuong_phong", "eff_button_daily_gift", "skill_elect", "tile_light", "Chest"})
        loadEffect(effect);
    pictureLabel = add<NewBestEffect>(layout.frame.centre());
}

void BlockEffects::clear() {
    armatures->removeAllChildren();
    pictureLabel->clear();
    labels.hideAll();
    bursts.hideAll();
    icons.hideAll();
}

// Labels

GameText& BlockEffects::getLabelEffect() {
    GameText& label = labels.take(*this, "0", 40.0f);
    label.setOutline(kCaptionOutline, 4);
    // The run before may have faded the label out, so it has to be made opaque again.
    label.setOpacity(255);
    return label;
}

void BlockEffects::showPoints(const std::string& text, Vec2 place) {
    if (Hush::isOn())
        return;
    GameText& label = getLabelEffect();
    label.setText(text);
    // Only x is limited: in a view 480 wide, the label's position stays between 48 and 432.
    label.setPosition(std::clamp(place.x, 0.1f * viewSize().width, 0.9f * viewSize().width), place.y);
    label.setScale(0);
    // Growing, staying and fading take 0.5, 1 and 0.5 seconds. The rise runs beside them as a
    // second action and ends with the growing.
    label.runAction(sequence(backOut(scaleTo(kPopupTime, 1)), delay(kPopupStayTime), fadeOut(kFadeTime), hide()));
    label.runAction(backOut(moveBy(kPopupTime, kRise)));
}

void BlockEffects::showEffectLabel(std::string_view file) {
    pictureLabel->play(file);
}

// Bursts

Sprite& BlockEffects::getBlockEffect() {
    Sprite& block = bursts.take(*this);
    block.setZOrder(kBurstZ);
    return block;
}

void BlockEffects::showParticle(int colorId, PointGame cell) {
    if (Hush::isOn())
        return;
    Sprite& block = getBlockEffect();
    block.setPicture(sheetFrame(GameUtility::getTexture(colorId)));
    block.setPosition(layout.centreOf(cell));
    // Worked out from the picture's width, so the picture must be set first. It also undoes the
    // scale of 0 at which an earlier burst ended.
    block.setScale(ConfigData::RATE_SETTLED_CELL * layout.cellSize / block.getContentSize().width);
    block.runAction(sequence(spawn(exponentialIn(moveBy(kBurstTime, kRise)), backIn(scaleTo(kBurstTime, 0))), hide()));

    const auto shards = ParticleEffect::create("particles/explode.plist");
    shards->setPicture(pictureFile(GameUtility::getTextureCell(colorId)));
    shards->setPosition(layout.centreOf(cell));
    shards->setScale(kShardScale);
    // Normal blending keeps the shards in their own colours, where additive blending would
    // brighten them.
    shards->setAdditive(false);
}

// Bonus icons

Sprite& BlockEffects::takeIcon(CellBonus kind, PointGame cell) {
    Sprite& icon = icons.take(*this);
    icon.setZOrder(kIconZ);
    icon.setPicture(pictureFile(iconFileOf(kind)));
    icon.setPosition(layout.centreOf(cell));
    // The extra bonus ends its flight swollen to 10 and faded out, so an icon used again needs
    // both its scale and its opacity reset.
    icon.setScale(1);
    icon.setOpacity(255);
    return icon;
}

void BlockEffects::flyBonus(CellBonus kind, PointGame from, Vec2 counter) {
    // Drawn even when hushed, so that the numbers dealt after it are those that they would be.
    const float across = GameUtility::getRandom();
    // The first number is drawn in a statement of its own, because C++ does not fix the order in
    // which a call's arguments are worked out.
    const Vec2 detour = viewSize().at(across, GameUtility::getRandom());
    if (Hush::isOn())
        return;
    Sprite& icon = takeIcon(kind, from);
    // The flight is shortened by the fade, so that the icon reaches the counter first and the
    // whole run still lasts kBonusFlightTime.
    icon.runAction(sequence(exponentialOut(bezierTo(kBonusFlightTime - kFadeTime, icon.getPosition(), detour, counter)),
                            fadeOut(kFadeTime), hide()));
}

void BlockEffects::flyExtra(PointGame from) {
    if (Hush::isOn())
        return;
    // The icon moves to the middle of the board, rests and then swells. The fade lasts 0.5 seconds
    // of the 1 second swell, so it is gone at about 5.5 times its size, and hide follows once the
    // swell is over.
    takeIcon(CellBonus::Extra, from)
        .runAction(sequence(exponentialOut(moveTo(kExtraMoveTime, layout.frame.centre())), delay(kExtraRestTime),
                            spawn(scaleTo(kExtraSwellTime, kExtraSwollenScale), fadeOut(kFadeTime)), hide()));
}

// Armatures

void BlockEffects::showExplosion(PointGame cell) {
    playEffectOnce(*armatures, "no_top", "run", layout.centreOf(cell));
}

void BlockEffects::showWhirl(Vec2 place) {
    playEffectOnce(*armatures, "cast_skill_cuong_phong", "run", place);
}

void BlockEffects::showLightning() {
    // The lightning has two parts: the listener starts the second when the first completes, and
    // only then asks for the removal, so that the node lives through both. Nothing is set up where
    // no armature was returned.
    if (ArmatureNode* lightning = playEffectOnce(*armatures, "skill_elect", "step1", layout.frame.centre()))
        lightning->setCompleteListener([](ArmatureNode& struck) {
            struck.gotoAndPlay("step2", -1, -1, 1);
            struck.removeWhenComplete();
        });
}

} // namespace kavrin
