#pragma once

#include "numbers/tiles/NumberTile.h"

namespace kavrin {

/// The tile of the pop game: one picture in the colour of its number, with a mark for when a bomb may hit it.
class ObjectNumberPop : public NumberTile {
public:
    ObjectNumberPop();

    void setNumber(int number) final;
    void showBomb(bool on);
    /// Gives the tile the framed look of a celebration, for good.
    void setNewNumber();

private:
    Action squash(float slideDuration) const override;

    Ref<Sprite> bombMark;
};

} // namespace kavrin
