#pragma once

#include "core/Namespace.h"
#include "engine/scene/Sprite.h"

namespace kavrin {

/// What lies behind the drop game's tiles: five columns, each with an entry slot and an arrow above it, and a flash
/// that lights one of them.
class DropColumns : public Node {
public:
    explicit DropColumns(float cellSize);

    /// The middle of the column's entry slot.
    Vec2 entryOf(int column) const { return arrows[column]->getPosition(); }
    /// Lights the arrow of that column only.
    void markArrow(int column);

    void flashOnce(int column, Color tint);
    /// Flashes until told otherwise.
    void pulse(int column);
    void hideFlash();

private:
    Ref<Sprite> addStrip(std::string_view pictureFile, Vec2 foot, Size size, Color tint);
    void showFlash(int column, Color tint, int opacity, Action action);

    std::vector<Ref<Sprite>> arrows;
    Ref<Sprite> flash;
};

} // namespace kavrin
