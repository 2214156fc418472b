#pragma once

#include "ui/BaseGUI.h"

namespace kavrin {

class GameText;
class MiniBoard;

/// The six save slots, over the classic or the old-look screen.
class GUISave : public BaseGUI {
public:
    /// The id of a slot's button is that of its kind plus the slot's number.
    enum class Button { Back = 1, Save = 10, Delete = 20, Play = 30 };

    GUISave();

    void showGUI(bool offerSave);

private:
    using BaseGUI::showGUI;

    /// The nodes of one slot.
    struct Slot {
        Ref<MiniBoard> miniBoard;
        Ref<LabelBM> label;
        BaseButton* saveButton;
        BaseButton* deleteButton;
        BaseButton* playButton;

        /// The buttons of a used slot, of the one on offer, or none.
        void showButtons(bool used, bool offered) const;
        void showGame(std::span<const int> cells, const std::string& caption) const;
    };

    void initGUI() override;
    Slot addSlot(int number);
    void showSlot(int number, bool offered);

    void onButtonRelease(int id, const Touch& touch) override;
    void onBackKey() override { close(); }
    void okPlaySave(int selectedSlot);
    void close();

    Ref<GameText> title;
    std::vector<Slot> slots;
};

} // namespace kavrin
