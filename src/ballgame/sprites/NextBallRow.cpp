/*
 * `layOut` creates the row of sprites, and `updateNextBall` then only dresses and shows them.
 * Until `layOut` has run there are no previews to update.
 */
#include "ballgame/sprites/NextBallRow.h"

#include "ballgame/board/BoardData.h"

namespace kavrin {

void NextBallRow::layOut(int count, Vec2 centre, float pitch, float side) {
    setPosition(centre);
    removeAllChildren();
    previews.clear();
    for (int index = 0; index < count; ++index) {
        const auto& preview = previews.emplace_back(add<GameImage>(frameOf(1), From::Sheet));
        // Spreads the row evenly about the centre: with a pitch of 40, three previews stand at
        // -40, 0 and 40, and two at -20 and 20.
        preview->setPositionX(pitch * static_cast<float>(2 * index - count + 1) / 2);
        preview->setScale(side / preview->getWidth());
        preview->setVisible(false);
    }
}

void NextBallRow::updateNextBall(const BoardData& board) {
    const std::vector<PlacedCode> coming = board.findCells(isNextBallCode);
    for (std::size_t index = 0; index < previews.size(); ++index) {
        // Previews without a next ball are hidden, so none keeps an old colour on show.
        previews[index]->setVisible(index < coming.size());
        if (index < coming.size())
            previews[index]->getImg().setPicture(sheetFrame(frameOf(colourOfCode(coming[index].code))));
    }
}

} // namespace kavrin
