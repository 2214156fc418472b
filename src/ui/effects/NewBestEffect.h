#pragma once

#include "core/Namespace.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace kavrin {

class LightBurst;

/// The moment a game passes the best score: rays of light, and a badge that drops onto them and fades.
class NewBestEffect : public Node {
public:
    /// What comes with the light: nothing, a darkened view, or a spell cast above it.
    enum class Style { Light = 0, Dimmed = 1, Cast = 2 };

    explicit NewBestEffect(Vec2 place, Style style = Style::Light);

    void play(std::string_view badgeFile = "480_800/iconNewBest.png");
    /// Cuts the effect short, as leaving the scene does.
    void clear();

private:
    void onExit() override { clear(); }

    Ref<ColorLayer> dimLayer;
    Ref<LightBurst> light;
    Ref<Sprite> badge;
};

} // namespace kavrin
