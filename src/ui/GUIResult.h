#pragma once

#include "engine/scene/NineSlice.h"
#include "ui/BaseGUI.h"

namespace kavrin {

class ArmatureNode;
class GameText;

/// The end of every game that has a score: the score and the best count up, and New Game restarts the game below.
class GUIResult : public BaseGUI {
public:
    enum class Button { NewGame = 1 };

    /// `best` already includes this score, so the two are equal for a game that reached the best.
    void showGUI(int score, int best);

private:
    using BaseGUI::showGUI;

    /// A number that counts up from 0 in twenty steps.
    struct Counter {
        Ref<GameText> text;
        int target = 0;
        float shown = 0;

        void start(int value);
        void step();
    };

    /// An element that falls into its place some time after the dialog opens.
    struct Drop {
        Node* node;
        Vec2 place;
        float wait;
    };

    void initGUI() override;
    void addCaption(std::string_view caption, float y, float wait);
    Ref<GameText> addBox(std::string_view picture, float y, float wait);
    void addDrop(Node& node, float y, float wait);

    void dropIn();
    void celebrate(bool isBest);
    void updateResult();

    void onButtonRelease(int id, const Touch& touch) override;
    /// The end of the closing animation: leaves the stack and starts the next game. Being closed by the screen manager
    /// starts none.
    void hideGUI();

    Ref<NineSlice> panel;
    Ref<GameImage> iconResult;
    Ref<Sprite> iconNewBest;
    Ref<ArmatureNode> chest;
    Ref<ArmatureNode> fireworks;
    Counter scoreCounter;
    Counter bestCounter;
    std::vector<Drop> drops;
    bool closing = false;
};

} // namespace kavrin
