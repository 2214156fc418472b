#pragma once

#include "core/Namespace.h"
#include "engine/scene/NineSlice.h"

namespace kavrin {

/// What a cell shows. The first three are the values of `CellDataState`.
enum class CellDisplay { Closed = 0, Flagged = 1, Opened = 2, Exploded = 3, MissedBomb = 4 };

/// One cell of the bomb finder, centred on its position. It only animates what it is told.
class CellBomb : public Node {
public:
    CellBomb();

    /// Closed at once, with nothing left of what it showed or was about to show.
    void reset();
    void setState(CellDisplay state, int number, float wait);
    CellDisplay getDisplayState() const { return displayState; }

    /// The cover pops up out of nothing.
    void effectNewGame(float wait);
    /// The cover pulses, to say that the cell is still to be dealt with.
    void effectNoti();
    /// Crosses out a flag.
    void showIconWrong();
    void effectVibrate();

private:
    void hidePictures();
    Vec2 getRest(const Node& picture) const;
    void showMask(float wait);
    void hideMask(float wait);
    void raiseFlag();
    void lowerFlag();

    Ref<NineSlice> cellBackground;
    Ref<Sprite> numberSprite;
    Ref<Sprite> bombSprite;
    Ref<NineSlice> mask;
    Ref<Sprite> flagSprite;
    Ref<Sprite> wrongSprite;
    CellDisplay displayState = CellDisplay::Closed;
};

} // namespace kavrin
