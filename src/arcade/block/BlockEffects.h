#pragma once

#include "arcade/block/BlockBonus.h"
#include "arcade/block/BlockLayout.h"
#include "engine/scene/Sprite.h"
#include "ui/GameText.h"
#include "ui/NodePool.h"

namespace kavrin {

class NewBestEffect;

/// Everything that flies, bursts and flashes over the block puzzle. The game depends on none of it, and under a `Hush`
/// none of it shows.
class BlockEffects : public Node {
public:
    /// From the clearing of a bonus until its icon is gone.
    static constexpr float kBonusFlightTime = 1.2f;
    static constexpr float kExtraFlightTime = 2;

    explicit BlockEffects(const BlockLayout& blockLayout);

    void showPoints(const std::string& text, Vec2 place);
    /// Drops a picture onto the middle of the board, in rays of light.
    void showEffectLabel(std::string_view file);
    /// The burst of one block.
    void showParticle(int colorId, PointGame cell);

    void flyBonus(CellBonus kind, PointGame from, Vec2 counter);
    void flyExtra(PointGame from);

    void showExplosion(PointGame cell);
    void showWhirl(Vec2 place);
    void showLightning();

    void clear();

private:
    GameText& getLabelEffect();
    Sprite& getBlockEffect();
    Sprite& takeIcon(CellBonus kind, PointGame cell);
    void onExit() override { clear(); }

    BlockLayout layout;
    Ref<Node> armatures;
    Ref<NewBestEffect> pictureLabel;
    NodePool<GameText> labels;
    NodePool<Sprite> bursts;
    NodePool<Sprite> icons;
};

} // namespace kavrin
