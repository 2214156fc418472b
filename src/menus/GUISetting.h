#pragma once

#include "menus/ColorChips.h"
#include "menus/LanguageFlags.h"

namespace engine {
class Slider;
} // namespace engine

namespace kavrin {

class GameText;

/// The settings, over the lobby. Skin and animations are stored at once. Ball size and language take effect at once,
/// but like the colours they are stored only by OK, and only with seven colours on the board.
class GUISetting : public BaseGUI {
public:
    static constexpr int kFirstSkinId = 0;
    static constexpr int kOkId = 10;
    static constexpr int kAnimationId = 11;
    static constexpr int kFirstChipId = 20;
    static constexpr int kFirstFlagId = 40;

    GUISetting();

    void showGUI(Node* parentNode, bool dim) override;

private:
    struct Caption {
        const char* key;
        Ref<GameText> label;
    };

    void initGUI() override;
    // Each section starts at `y` and returns where the next one does.
    float addSkins(float y);
    float addColors(float y);
    float addBallSize(float y);
    void addAnimationAndLanguage(float y);
    void addCaption(const char* key, Vec2 place, float anchorX);
    void addTitle(const char* key, float y);

    void markSkin();
    void followSlider();

    void onButtonRelease(int id, const Touch& touch) override;
    void onBackKey() override;
    void chooseSkin(int skin);
    void toggleAnimations();
    void chooseLanguage(int language);
    void confirm();

    std::vector<Caption> captions;
    Ref<GameImage> skinMarker;
    ColorChips chips;
    Ref<Slider> slider;
    Ref<GameImage> checkMark;
    LanguageFlags flags;
};

} // namespace kavrin
