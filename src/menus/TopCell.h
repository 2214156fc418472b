#pragma once

#include "core/Namespace.h"
#include "core/TopData.h"
#include "engine/scene/Sprite.h"

namespace kavrin {

class GameText;

/// A player's name as the mode panel shows it: cut short if it is long, and "No Name" if there is none.
std::string shownPlayerName(const std::string& name);

/// One row of a top list.
class TopCell : public Node {
public:
    TopCell();

    void setInfo(const TopData& row);

private:
    Ref<Sprite> addPicture(std::string_view file, float widthShare, float factor);
    Ref<GameText> addText(float widthShare, float anchorX);

    Ref<Sprite> background;
    Ref<Sprite> rankPicture;
    Ref<Sprite> avatar;
    Ref<Sprite> badge;
    Ref<GameText> rankText;
    Ref<GameText> nameText;
    Ref<GameText> scoreText;
};

} // namespace kavrin
