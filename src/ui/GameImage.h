#pragma once

#include "ui/CScaleSprite.h"

namespace kavrin {

/// The picture object of the screens: a node with one sprite centred on its origin.
class GameImage : public Node {
public:
    /// Shows nothing until it is given a picture.
    GameImage() : sprite(add<CScaleSprite>()) {}
    GameImage(std::string_view picture, From source) : sprite(add<CScaleSprite>(picture, source)) {}

    /// Starts afresh on another picture: tint, opacity and every other child go.
    void setImage(std::string_view picture, From source);
    CScaleSprite& getImg() const { return *sprite; }

    void setPos(float x, float y) { setPosition(x, y); }
    void setAnchorPointImage(Vec2 shares) { sprite->setAnchorPoint(shares); }

    void setVisible(bool shown) override;
    bool getVisible() const { return isVisible() && sprite->isVisible(); }

    // Opacity and tint are the picture's, so actions on the image fade and tint it.
    void setOpacity(int opacity) override { sprite->setOpacity(opacity); }
    int getOpacity() const override { return sprite->getOpacity(); }
    void setColor(Color tint) override { sprite->setColor(tint); }
    Color getColor() const override { return sprite->getColor(); }

    /// The picture's own size, whatever the scale.
    float getWidth() const { return sprite->getWidth(); }
    float getHeight() const { return sprite->getHeight(); }
    /// The size as drawn.
    float getRealWidth() const { return getWidth() * getScaleX(); }
    float getRealHeight() const { return getHeight() * getScaleY(); }
    /// Scales the node so that the picture is drawn that wide or high.
    void setWidth(float width);
    void setHeight(float height);

    /// The picture's area in the node's coordinates.
    Rect rect() const;
    bool containsTouchLocation(const Touch& touch) const { return rect().contains(toLocal(touch.location)); }

    /// A disabled image is grey.
    void setEnable(bool on);
    bool isEnable() const { return enabled; }

    /// The press and the release of a button. Both start from scale 1, and leave a slide or a fade running.
    void addEffectScaleSmaler();
    void addEffectBubble();
    /// Cuts either effect short, back at scale 1.
    void endScaleEffect();

protected:
    void onExit() override { endScaleEffect(); }

private:
    void runScaleEffect(Action effect);

    Ref<CScaleSprite> sprite;
    bool enabled = true;
    bool scaledByEffect = false;
};

} // namespace kavrin
