/*
 * Plays three animations side by side on one set of nodes: the banner crosses the view, the shade
 * darkens and clears, and the number pops up on the banner. `play` sets every starting value
 * itself, so it can be called again.
 */
#include "menus/TopWelcome.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/GameText.h"
#include "ui/Toast.h"

#include <fmt/format.h>

namespace kavrin {

namespace {

constexpr float kMoveTime = 0.5f;
constexpr float kStayTime = 1.5f;
constexpr float kNumberWait = 0.6f;
constexpr float kToastTime = 2;
constexpr int kShadeOpacity = 180;
constexpr float kBannerHeightShare = 0.55f;
constexpr Color kNumberOutline{240, 20, 20};

} // namespace

// The shade is added before the banner and so lies beneath it. The number is a child of the banner
// and travels with it.
TopWelcome::TopWelcome()
    : shade(add<ColorLayer>(kBlack)), banner(add<Sprite>("Board/table/top/youAreTop.png")),
      rankNumber(banner->add<GameText>("", 55)) {
    rankNumber->setOutline(kNumberOutline, 1);
    rankNumber->setPosition(410, 70);
}

void TopWelcome::play(int rank) {
    cleanUp();
    setVisible(true);
    Toast::makeToast(kToastTime, fmt::format("Welcome top {} Server", rank));

    const Vec2 middle = getContentSize().at(0.5f, kBannerHeightShare);
    // Half the view plus half the banner: in a view 480 wide, a banner of 400 travels from x =
    // -200 to 680, just out of sight at both ends.
    const Vec2 offStage{middle.x + banner->getContentSize().width / 2, 0};
    banner->setPosition(middle - offStage);
    banner->runAction(
        sequence(backOut(moveTo(kMoveTime, middle)), delay(kStayTime), backIn(moveTo(kMoveTime, middle + offStage))));

    shade->setOpacity(0);
    // Keeps the banner's timing of 0.5, 1.5 and 0.5 seconds, so the view clears as the banner
    // leaves.
    shade->runAction(sequence(exponentialOut(fadeTo(kMoveTime, kShadeOpacity)), delay(kStayTime), fadeOut(kMoveTime)));

    rankNumber->setText(fmt::to_string(rank));
    rankNumber->setScale(0);
    // Waits until just after the banner has come to rest at 0.5 seconds.
    rankNumber->runAction(sequence(delay(kNumberWait), backOut(scaleTo(kMoveTime, 1))));
}

} // namespace kavrin
