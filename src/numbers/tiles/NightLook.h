#pragma once

#include "ui/BaseGUI.h"
#include "ui/ScorePanel.h"

/// The dressing that the number puzzles share. Their grounds and plates are dark, and rims set them apart.
namespace kavrin::NightLook {

void addGround(BaseGUI& screen);

/// Goes round a board at the size that it has now.
void addBoardRim(Node& board);

Ref<ScorePanel> addScorePanel(Node& parent, const ScorePanel::Style& style);
Ref<ScorePanel> addBestPanel(Node& parent, const ScorePanel::Style& style);

} // namespace kavrin::NightLook
