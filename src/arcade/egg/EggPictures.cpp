/*
 * Builds picture names from plain names, colours and bonuses, and fits sprites to given areas.
 */
#include "arcade/egg/EggPictures.h"

#include <fmt/core.h>

namespace kavrin::EggPictures {

Picture named(std::string_view name) {
    return findPicture(fmt::format("egg/{}.png", name), From::File);
}

Picture ball(int color, From source) {
    return findPicture(fmt::format("lineBall_0_{}.png", color), source);
}

Picture badge(EggBonus bonus) {
    // Double is 0 and gives x_2; PushBack is 4 and gives x_6.
    return named(fmt::format("x_{}", static_cast<int>(bonus) + 2));
}

Ref<Sprite> addOver(Node& parent, std::string_view name, Rect area) {
    auto sprite = parent.add<Sprite>(named(name));
    sprite->setContentSize(area.size());
    sprite->setPosition(area.centre());
    return sprite;
}

} // namespace kavrin::EggPictures
