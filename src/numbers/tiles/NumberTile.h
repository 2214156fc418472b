#pragma once

#include "core/Namespace.h"
#include "engine/scene/Sprite.h"

namespace kavrin {

class GameText;

/// One numbered square of the drop or the pop game, centred on its position. A board keeps its tiles for good and only
/// renumbers, hides and moves them.
class NumberTile : public Node {
public:
    /// Shows the tile with that number.
    virtual void setNumber(int number);
    /// The last number shown, even after the cell was emptied.
    int getNumber() const { return value; }
    bool isHoldingNumber() const { return holdsNumber; }

    /// Makes the present position the tile's home.
    void setRootPosition() { root = getPosition(); }
    Vec2 getRootPosition() const { return root; }
    /// Ends whatever the tile is doing, at home and at its full size.
    void resetPosition();
    /// Hides the tile at home, as an empty cell.
    void clear();

    /// Slides home from `from` and lands with a squash.
    void moveDown(float duration, Vec2 from);
    /// Slides into another tile and vanishes; its cell is empty at once.
    void moveToEat(float duration, Vec2 target);
    /// Grows in after a short random wait.
    void effectNewGame();
    /// Jitters around its home until it is stopped.
    void effectEndGame();

protected:
    /// The tile is as large as this picture.
    explicit NumberTile(std::string_view pictureFile);

    virtual Action squash(float slideDuration) const = 0;

    Ref<Sprite> picture;
    /// At z-order 1, so that further pictures go under it unless they ask otherwise.
    Ref<GameText> valueText;

private:
    int value = 0;
    Vec2 root;
    bool holdsNumber = false;
};

} // namespace kavrin
