#pragma once

#include "engine/scene/NineSlice.h"
#include "ui/GameText.h"

/// The two parts that the battle's widgets are made of.
namespace kavrin::BattleLook {

inline Ref<NineSlice> addPlate(Node& parent, Size size, Vec2 centre) {
    auto plate = parent.add<NineSlice>("480_800/bgPlate.png");
    plate->setContentSize(size);
    plate->setPosition(centre);
    return plate;
}

/// A number with a dark edge, at first 0.
class Figure : public GameText {
public:
    explicit Figure(float size) : GameText("0", size) { setOutline({20, 20, 20}, 1); }

    void setNumber(int number) { setText(std::to_string(number)); }
};

} // namespace kavrin::BattleLook
