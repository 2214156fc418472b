#pragma once

#include "ui/BaseBehavior.h"
#include "ui/GameImage.h"

#include <algorithm>
#include <type_traits>

namespace kavrin {

/// A button's id, given as a number or as a value of the screen's own enumeration.
struct ButtonId {
    ButtonId(int number) : value(number) {}

    template <class Enum>
    requires std::is_enum_v<Enum> ButtonId(Enum id) : value(static_cast<int>(id)) {}

    int value;
};

/// Ties an id to an image and to the behaviours that answer its touches. The screen hears only the id.
class BaseButton {
public:
    BaseButton(ButtonId buttonId, Ref<GameImage> picture) : id(buttonId.value), image(std::move(picture)) {}

    int getId() const { return id; }
    GameImage& getImage() const { return *image; }

    void addBehavior(std::unique_ptr<BaseBehavior> behavior) { behaviors.push_back(std::move(behavior)); }
    const std::vector<std::unique_ptr<BaseBehavior>>& getBehaviors() const { return behaviors; }

    /// Of the picture's centre.
    void setPosition(Vec2 point) { image->setPosition(point); }
    void setPosition(float x, float y) { image->setPosition(x, y); }
    Vec2 getPosition() const { return image->getPosition(); }
    float getPositionX() const { return image->getPositionX(); }
    float getPositionY() const { return image->getPositionY(); }
    float getWidth() const { return image->getWidth(); }
    float getHeight() const { return image->getHeight(); }

    /// Stands level with another button, that many of the other's widths to its left.
    void placeLeftOf(const BaseButton& other, float widths = 1.1f) {
        setPosition(other.getPositionX() - widths * other.getWidth(), other.getPositionY());
    }

    // Whichever of these two came last decides whether the button takes touches.
    void setVisible(bool shown) {
        image->setVisible(shown);
        touchable = shown;
    }
    void setEnable(bool on) {
        image->setEnable(on);
        touchable = on;
    }

    bool getVisible() const { return image->getVisible(); }
    bool isEnable() const { return image->isEnable(); }
    bool isTouchable() const { return touchable && getVisible(); }
    /// A node beside the picture, such as a marker on it, that takes the button's touches too while it is visible.
    void addTouchArea(Ref<Node> area) { touchAreas.push_back(std::move(area)); }
    bool containsTouchLocation(const Touch& touch) const {
        return image->containsTouchLocation(touch) || std::ranges::any_of(touchAreas, [&](const Ref<Node>& area) {
                   return area->isVisible() && area->covers(touch.location);
               });
    }

private:
    int id;
    Ref<GameImage> image;
    std::vector<std::unique_ptr<BaseBehavior>> behaviors;
    std::vector<Ref<Node>> touchAreas;
    bool touchable = true;
};

} // namespace kavrin
