#pragma once

#include "arcade/egg/Ball.h"
#include "arcade/egg/EggField.h"

namespace kavrin {

/// Shows the egg shooter's field, with one ball node to a cell.
class EggRows : public Node {
public:
    explicit EggRows(const EggGeometry& measures) : geometry(measures) {}

    /// Makes the nodes afresh, and lets them drop in from above.
    void effectNewGame(const EggField& field);
    void show(const EggField& field, bool isLowestRowLit);

private:
    EggGeometry geometry;
    std::vector<std::array<Ref<Ball>, RowBall::kNineRow>> rows;
};

} // namespace kavrin
