/*
 * Touches are fed straight into the stage's input, and listeners on nodes write down what reaches
 * them. Returning true from `touchBegan` claims the finger, and only claimants get its later
 * events. The log therefore shows both the order of the offers and who kept the touch.
 */
#include "engine/scene/Stage.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Touches : public testing::Test {
protected:
    /// Writes its name, the event and the finger: "a+0 a~0 a-0", or "ax0" for a cancelled touch.
    Ref<Node> addListener(Node& parent, char name, bool claims, int z = 0) {
        const auto write = [this, name](char event) {
            return [this, name, event](const Touch& touch) {
                log += std::string{name, event} + std::to_string(touch.id) + " ";
            };
        };
        auto node = parent.add();
        node->setZOrder(z);
        node->listen().touchBegan = [began = write('+'), claims](const Touch& touch) {
            began(touch);
            return claims;
        };
        node->listen().touchMoved = write('~');
        node->listen().touchEnded = write('-');
        node->listen().touchCancelled = write('x');
        return node;
    }

    Node& root = stage().getRoot();
    Input& input = stage().getInput();
    std::string log;
};

TEST_F(Touches, AreOfferedFromTheTopDownUntilOneSwallows) {
    // The order is the drawing order reversed: children at z 0 or above come before their parent,
    // those below 0 after it. 'a' claims but lets the touch pass, 'e' claims and swallows it, so
    // 'f' hears nothing.
    addListener(root, 'f', true, -1);
    const auto parent = addListener(root, 'c', false);
    addListener(*parent, 'e', true, -2);
    addListener(*parent, 'd', false, -1);
    addListener(*parent, 'a', true, 1)->listen().swallowsTouches = false;
    addListener(*parent, 'b', false);
    addListener(root, '!', true)->setVisible(false);
    // No size is set here, so the clipped area does not take in the touch at {5, 5}.
    addListener(root, '!', true)->setClipping(true);

    input.beginTouch(0, {5, 5});
    input.moveTouch(0, {6, 6});
    input.endTouch(0, {6, 6});
    EXPECT_EQ(log, "a+0 b+0 c+0 d+0 e+0 a~0 e~0 a-0 e-0 ");
}

TEST_F(Touches, EachFingerStaysWithWhoClaimedIt) {
    addListener(root, 'a', true);
    input.beginTouch(0, {});
    addListener(root, 'b', true);
    input.beginTouch(1, {});
    input.endTouch(0, {});
    // Pausing cancels the finger still held by 'b', so the end that follows finds no one to tell.
    stage().pause();
    input.endTouch(1, {});
    EXPECT_EQ(log, "a+0 b+1 a-0 bx1 ");
}

TEST_F(Touches, ListenersMayComeAndGoDuringADispatch) {
    const auto bottom = addListener(root, 'a', true);
    const auto doomed = addListener(root, '!', true);
    const auto top = root.add();
    // While the touch is being offered, the next listener in line goes, this one goes, and a new
    // one arrives. Neither '!' may be called, and the offer must still reach 'a'.
    top->listen().touchBegan = [&](const Touch&) {
        doomed->removeFromParent();
        top->removeFromParent();
        addListener(root, '!', true);
        return false;
    };
    input.beginTouch(0, {});

    // Leaving the scene gives up the claim, and coming back does not restore it, so the end of the
    // touch is not logged.
    bottom->removeFromParent();
    root.addChild(bottom);
    input.endTouch(0, {});
    EXPECT_EQ(log, "a+0 ");
}

} // namespace
