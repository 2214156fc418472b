#pragma once

#include "engine/widgets/Button.h"
#include "numbers/tiles/Celebration.h"

namespace kavrin {

class NumberTile;

/// The celebration of the drop and pop games, which the player closes with OK.
class NewNumberOverlay : public Celebration {
public:
    /// The tile starts at `position`, in the scene's coordinates. While one number is being celebrated others are not.
    /// Under a `Hush` it closes at once, unseen and unheard, and the game resumes as after an OK.
    void showNewNumber(int number, Vec2 position, float scale);

protected:
    static constexpr float kFadeTime = 0.5f;

    /// `resume` hands play back to the game.
    NewNumberOverlay(const Ref<NumberTile>& tile, float restHeight, Picture okPicture, std::function<void()> resume);

    virtual void onOpen(int /*number*/) {}
    virtual void onClose() {}

    Ref<Button> okButton;

private:
    /// An advertisement when the big tile shows an even number, which may be that of a later celebration by now.
    void callbackShowNew() const;
    void close();

    NumberTile& numberTile;
    /// Holds the advertisement checks, which neither an early OK nor the next celebration calls off.
    Ref<Node> adClock;
    std::function<void()> resumeGame;
    bool closing = false;
};

} // namespace kavrin
