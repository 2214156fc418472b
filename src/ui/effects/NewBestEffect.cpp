/*
 * Runs a short celebration from parts that are made once and reused. The constructor adds the
 * parts and hides them through clear(). play() resets whatever is still running, shows the parts
 * and starts their actions side by side, and each part then hides itself. Leaving the scene goes
 * through clear() too.
 */
#include "ui/effects/NewBestEffect.h"

#include "core/Hush.h"
#include "engine/actions/Actions.h"
#include "ui/effects/LightBurst.h"

namespace kavrin {

namespace {

constexpr float kFadeTime = 0.5f;
constexpr int kDimOpacity = 100;
constexpr float kDimTime = 2.5f;
constexpr float kBadgeFirstScale = 6;
constexpr float kBadgeScale = 1.5f;
constexpr float kBadgeDropTime = 0.6f;
constexpr float kBadgeStayTime = 2;

} // namespace

NewBestEffect::NewBestEffect(Vec2 place, Style style) {
    // In the other styles `dimLayer` stays null, which play() tests for.
    if (style == Style::Dimmed)
        dimLayer = add<ColorLayer>(kBlack);
    light = add<LightBurst>(style == Style::Cast ? LightBurst::Kind::RaysAndSparks : LightBurst::Kind::Rays);
    light->setPosition(place);
    badge = add<Sprite>();
    badge->setPosition(place);
    clear();
}

void NewBestEffect::play(std::string_view badgeFile) {
    if (Hush::isOn())
        return;
    cleanUp();
    // This shows the light's own node again after clear() hid it; LightBurst::play() shows just
    // that node's children.
    for (const auto& part : getChildren())
        part->setVisible(true);

    if (dimLayer) {
        dimLayer->setOpacity(0);
        // The dimming lasts 0.5 + 2.5 + 0.5 = 3.5 seconds, and so outlasts the badge, which is
        // gone after 0.6 + 2 + 0.5 = 3.1.
        dimLayer->runAction(sequence(fadeTo(kFadeTime, kDimOpacity), delay(kDimTime), fadeOut(kFadeTime), hide()));
    }
    light->play();
    badge->setPicture(pictureFile(badgeFile));
    badge->setOpacity(0);
    badge->setScale(kBadgeFirstScale);
    badge->runAction(fadeIn(kFadeTime));
    badge->runAction(
        sequence(bounceOut(scaleTo(kBadgeDropTime, kBadgeScale)), delay(kBadgeStayTime), fadeOut(kFadeTime), hide()));
}

void NewBestEffect::clear() {
    cleanUp();
    for (const auto& part : getChildren())
        part->setVisible(false);
}

} // namespace kavrin
