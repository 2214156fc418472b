/*
 * Builds the chest and the banner image once and then only shows and hides them, while the sparks
 * are created anew for each show. Both public ways to start a show end in `play`, which clears the
 * previous one first, so two shows never overlap on the shared nodes.
 */
#include "ballgame/sprites/ComboBanner.h"

#include "core/GameClient.h"
#include "core/Hush.h"
#include "engine/actions/Actions.h"
#include "skeleton/SkeletalEffects.h"
#include "ui/effects/ParticleEffect.h"

#include <fmt/format.h>

namespace kavrin {

namespace {

constexpr int kUnpraisedBalls = 5;
constexpr int kHighestPraise = 3;
constexpr Vec2 kRise{0, 50};

} // namespace

ComboBanner::ComboBanner(const Rect& panel, Vec2 chestPlace) : panel(panel) {
    loadEffectFrom("Chest", "Chest");
    chest = addEffect(*this, "Chest", chestPlace);
    effectImage = add<GameImage>();
    clear();
}

void ComboBanner::praise(int balls) {
    // Six balls give level 1, seven level 2, and eight or more level 3. Five or fewer give 0 or
    // less, and nothing is shown.
    const int level = std::min(balls - kUnpraisedBalls, kHighestPraise);
    // The start lies one rise below the centre, so that the banner comes to rest on the centre
    // itself.
    if (level > 0 && game->showAnimation2)
        play(fmt::format("effect_{}.png", level), panel.centre() - kRise, {panel.centre().x, panel.y});
}

void ComboBanner::play(std::string_view frame, Vec2 bannerStart, Vec2 sparkPlace) {
    clear();
    // Tested after `clear`, so a hushed call still takes an earlier banner away.
    if (Hush::isOn())
        return;
    effectImage->setImage(frame, From::Sheet);
    effectImage->setVisible(true);
    effectImage->setPosition(bannerStart);
    effectImage->runAction(sequence(backOut(moveBy(0.5f, kRise)), delay(1), fadeOut(0.5f), hide()));
    effectImage->runAction(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.3f, 1)));

    const auto sparks = ParticleEffect::create("particles/particle_texture.plist");
    sparks->setPosition(sparkPlace);
    sparks->setAdditive(false);

    chest->setVisible(true);
    chest->gotoAndPlay("1", -1, -1, 1);
    chest->runAction(sequence(delay(kShowTime), hide()));
}

void ComboBanner::clear() {
    cleanUp();
    chest->setVisible(false);
    effectImage->setVisible(false);
}

} // namespace kavrin
