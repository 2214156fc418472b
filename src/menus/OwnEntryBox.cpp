/*
 * Builds the box once, with three text lines beside an avatar and two buttons that share one
 * callback, and fills it anew for a mode on each `refresh`. The lines start out empty and the
 * constructor hides neither button, so `refresh` has to run before the box is fit to be seen.
 * Whether the player is registered then decides which one of the buttons shows.
 */
#include "menus/OwnEntryBox.h"

#include "core/GameClient.h"
#include "core/GameUtility.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "menus/RankLine.h"
#include "menus/TopCell.h"
#include "ui/GameText.h"

namespace kavrin {

namespace {

constexpr Size kSize{300, 110};
constexpr int kOpacity = 120;
/// What a line may fill without running under a button.
constexpr Size kLineRoom{140, 30};
constexpr float kPulseTime = 0.2f;
constexpr float kPulseScale = 0.8f;

// The text goes in before the fit, which has to measure the new words.
void setLine(GameText& line, std::string_view text) {
    line.setText(text);
    line.shrinkToFit(kLineRoom);
}

} // namespace

OwnEntryBox::OwnEntryBox(const std::function<void()>& askForName) : NineSlice("Board/table/top/popup.png") {
    setContentSize(kSize);
    setOpacity(kOpacity);

    const auto avatar = add<Sprite>("Board/table/avatar/avatar_0.png");
    const float avatarWidth = avatar->getContentSize().width;
    avatar->setPosition(0.8f * avatarWidth, kSize.height / 2);
    const auto badge = add<Sprite>("Board/table/avatar/level0.png");
    badge->setPosition(avatar->getPosition());
    badge->setScale(0.9f);

    const Vec2 lineStep{0, -kLineRoom.height};
    // The lines stand at heights 88, 58 and 28 in the box of 110, each placed from the one above.
    nameLine = addLine({avatar->getPositionX() + 0.7f * avatarWidth, 0.8f * kSize.height});
    bestLine = addLine(nameLine->getPosition() + lineStep);
    rankLine = addLine(bestLine->getPosition() + lineStep);

    // The buttons take their height from a line, so the lines must be placed first.
    submitButton = addButton("480_800/btnTop.png", *rankLine, askForName);
    editButton = addButton("Board/table/top/btnEdit.png", *nameLine, askForName);
}

Ref<GameText> OwnEntryBox::addLine(Vec2 start) {
    auto line = add<GameText>("", 16);
    // Anchored at the left edge, so a text of any length begins at `start`.
    line->setAnchorPoint({0, 0.5f});
    line->setPosition(start);
    return line;
}

Ref<Node> OwnEntryBox::addButton(std::string_view file, const Node& line, const std::function<void()>& onClick) {
    auto button = add<Button>(pictureFile(file), onClick);
    button->setPosition(kSize.width - 0.7f * button->getContentSize().width, line.getPositionY());
    return button;
}

void OwnEntryBox::refresh(ScoreMode mode) {
    const bool registered = game->haveTop();
    // An unregistered player is passed on as rank -1, which gives the line without a rank whatever
    // `myTops` holds.
    const RankLine rank = RankLine::of(registered ? game->myTops[mode].position : -1, game->previousRanks[mode]);
    setLine(*nameLine, shownPlayerName(game->namePlayer));
    setLine(*bestLine, "Best: " + GameUtility::toString(game->bestScore(mode)));
    setLine(*rankLine, rank.text);
    rankLine->setColor(rank.color);

    editButton->setVisible(registered);
    submitButton->setVisible(!registered);
    // Draws the eye to the button once there is a score to enter. The test reads `game->highscore`
    // whichever mode is shown.
    if (!registered && game->highscore > 0)
        submitButton->runNamedAction("pulse",
                                     forever(sequence(scaleTo(kPulseTime, 1), scaleTo(kPulseTime, kPulseScale))));
}

} // namespace kavrin
