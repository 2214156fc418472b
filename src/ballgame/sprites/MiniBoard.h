#pragma once

#include "ui/GameImage.h"

namespace kavrin {

/// A classic board as a still picture, always in the first skin and the plain colours.
class MiniBoard : public GameImage {
public:
    MiniBoard(std::string_view picture, From source);

    /// 81 cell codes, row by row.
    void loadArrayBall(std::span<const int> codes);
    /// Shows the empty board.
    void resetData();

private:
    void updateBall(GameImage& ball, int code) const;

    float cellSize = 0;
    std::vector<Ref<GameImage>> balls;
};

} // namespace kavrin
