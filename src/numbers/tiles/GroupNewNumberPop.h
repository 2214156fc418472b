#pragma once

#include "numbers/tiles/NewNumberOverlay.h"

namespace kavrin {

class GameText;

/// The pop game's celebration of a new highest number, with congratulations above the tile and a line below it.
class GroupNewNumberPop : public NewNumberOverlay {
public:
    explicit GroupNewNumberPop(std::function<void()> resume);

private:
    void onOpen(int number) override;
    void onClose() override;

    Ref<Sprite> congratsPicture;
    Ref<GameText> unlockText;
};

} // namespace kavrin
