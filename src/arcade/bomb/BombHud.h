#pragma once

#include "arcade/bomb/BombText.h"
#include "engine/scene/NineSlice.h"
#include "ui/BaseGUI.h"
#include "ui/SoundButton.h"

namespace kavrin {

enum class BombButton { Back = 1, Sound = 2, Message = 3, Face = 4, Top = 5 };

/// What lies around the bomb finder's board: the ground, the bars, the buttons, the counters and the message line.
class BombHud {
public:
    /// Builds it all on the screen, above what is there already.
    explicit BombHud(BaseGUI& owner);

    /// A smile, and an empty message line.
    void startGame(int level);
    void showHint(std::string_view hint);
    /// The message line blinks and becomes a button.
    void showEnd(bool won, std::string_view message);

    /// A negative count is shown as a warning.
    void setBombsLeft(int count);
    void setTime(int seconds);
    void setBestTime(int seconds);

    void toggleSound() { soundButton.toggle(); }
    /// For the rest of the run, the board stands on the bare view.
    void hideGround() { ground->setVisible(false); }

private:
    Ref<NineSlice> addPlate(std::string_view picture, Size size, Vec2 place, Color tint = kWhite);
    Ref<BombText> addReading(float size, Vec2 place);
    void addMessageLine();
    /// Each of these two returns where its side of the top bar ends.
    float addButtons(float y);
    float addCounters(float y);
    void addFace(float freeFrom, float freeTo, float y);

    BaseGUI& screen;
    Ref<GameImage> ground;
    SoundButton soundButton;
    BaseButton* faceButton = nullptr;
    Ref<NineSlice> messageBar;
    BaseButton* messageButton = nullptr;
    Ref<BombText> messageText;
    Ref<Sprite> bombIcon;
    Ref<BombText> bombLabel;
    Ref<BombText> timeLabel;
    Ref<BombText> bestLabel;
    Ref<BombText> levelLabel;
};

} // namespace kavrin
