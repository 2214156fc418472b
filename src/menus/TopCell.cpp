#include "menus/TopCell.h"

#include "core/GameClient.h"
#include "core/GameUtility.h"
#include "engine/scene/NineSlice.h"
#include "ui/GameText.h"

#include <fmt/core.h>

namespace kavrin {

namespace {

constexpr int kLongestName = 20;
constexpr int kMedalCount = 3;
constexpr int kAvatarCount = 4;
constexpr float kAvatarDrawFactor = 0.999975f;
/// The first rank that gets the plain badge.
constexpr int kPlainBadgeRank = 20;

constexpr Color kTextColor{241, 200, 200};
constexpr Color kTextOutline{137, 47, 43};

// Columns, as shares of the row's width
constexpr float kRankColumn = 0.07f;
constexpr float kAvatarColumn = 0.22f;
constexpr float kNameColumn = 0.34f;
constexpr float kScoreColumn = 0.75f;
constexpr float kColumnGap = 0.03f;

// The first three ranks have backgrounds of their own, even for the player's own row. Below them,
// the player's row stands out by borrowing that of rank 1.
std::string backgroundOf(const TopData& row) {
    if (row.position <= kMedalCount)
        return fmt::format("Board/table/top/bgCell{}.png", row.position);
    return row.id == game->deviceId ? "Board/table/top/bgCell1.png" : "Board/table/top/bgCell.png";
}

} // namespace

std::string shownPlayerName(const std::string& name) {
    return name.empty() ? "No Name" : GameUtility::standardizeString(name, kLongestName);
}

TopCell::TopCell() : background(add<NineSlice>("Board/table/top/bgCell.png")) {
    // The size has to be set before the columns are added, because they are placed by shares of
    // it.
    setContentSize(background->getContentSize());
    background->setPosition(getContentSize().centre());

    rankText = addText(kRankColumn, 0.5f);
    rankPicture = addPicture("Board/table/top/rank1.png", kRankColumn, 0.7f);
    avatar = addPicture("Board/table/avatar/avatar_0.png", kAvatarColumn, 0.5f);
    badge = addPicture("Board/table/avatar/level0.png", kAvatarColumn, 0.5f);
    nameText = addText(kNameColumn, 0);
    scoreText = addText(kScoreColumn, 0);
}

Ref<Sprite> TopCell::addPicture(std::string_view file, float widthShare, float factor) {
    auto picture = add<Sprite>(file);
    picture->setPosition(getContentSize().at(widthShare, 0.5f));
    picture->setScale(factor);
    return picture;
}

// An `anchorX` of 0.5 centres the text on its column, and 0 makes it start there.
Ref<GameText> TopCell::addText(float widthShare, float anchorX) {
    auto text = add<GameText>("", 16);
    text->setColor(kTextColor);
    text->setOutline(kTextOutline, 2);
    text->setAnchorPoint({anchorX, 0.5f});
    text->setPosition(getContentSize().at(widthShare, 0.5f));
    return text;
}

void TopCell::setInfo(const TopData& row) {
    // Positions count from 1, and the file names for ranks 1 to 3 are built from them. Number and
    // medal share a column, so just one of them is visible.
    const bool hasMedal = row.position <= kMedalCount;
    rankText->setText(GameUtility::toString(row.position));
    rankText->setVisible(!hasMedal);
    rankPicture->setVisible(hasMedal);
    if (hasMedal)
        rankPicture->setPicture(pictureFile(fmt::format("Board/table/top/rank{}.png", row.position)));
    background->setPicture(pictureFile(backgroundOf(row)));

    // Drawn afresh on each call, so a player's face may change when the row is filled again.
    const int face = GameUtility::getRandomIndex(kAvatarCount, kAvatarDrawFactor);
    // Rank 1 gets badge 19 and rank 19 gets badge 1; from rank 20 on it stays at 0.
    const int level = std::max(0, kPlainBadgeRank - row.position);
    avatar->setPicture(pictureFile(fmt::format("Board/table/avatar/avatar_{}.png", face)));
    badge->setPicture(pictureFile(fmt::format("Board/table/avatar/level{}.png", level)));

    const Size size = getContentSize();
    nameText->setText(shownPlayerName(row.name));
    // The name may fill 0.75 - 0.34 - 0.03 = 0.38 of the width, which keeps it clear of the score.
    nameText->shrinkToFit({(kScoreColumn - kNameColumn - kColumnGap) * size.width, size.height});
    scoreText->setText(GameUtility::standardizeNumber(row.score));
    // The score has the 0.22 of the width that is left up to the gap at the right edge.
    scoreText->shrinkToFit({(1 - kScoreColumn - kColumnGap) * size.width, size.height});
}

} // namespace kavrin
