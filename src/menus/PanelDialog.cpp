/*
 * Gives derived dialogs a centred panel that carries its texts and its OK button, placed by shares
 * of the panel's size.
 */
#include "menus/PanelDialog.h"

#include "core/Localization.h"
#include "engine/scene/NineSlice.h"
#include "engine/widgets/Button.h"
#include "ui/GUIManager.h"
#include "ui/GameText.h"

namespace kavrin {

namespace {

constexpr Color kTextColor{250, 250, 250};

} // namespace

// Must be called before `addText`, which hangs its text on the panel made here.
Node& PanelDialog::addPanel(std::string_view file, Size size, std::function<void()> onOk) {
    panel = add<NineSlice>(file);
    panel->setContentSize(size);
    panel->setPosition(getContentSize().at(0.5f, 0.52f));
    // On a panel 400 high, the button sits at height 60.
    panel->add<Button>(sheetFrame("btnOk.png"), std::move(onOk))->setPosition(size.at(0.5f, 0.15f));
    return *panel;
}

Ref<GameText> PanelDialog::addText(std::string_view key, float heightShare) {
    auto text = panel->add<GameText>(localizedString(key), 22);
    text->setColor(kTextColor);
    text->setPosition(panel->getContentSize().at(0.5f, heightShare));
    return text;
}

// Goes through the manager, which keeps the list of open screens.
void PanelDialog::close() {
    GUIManager::getInstance().removeFromListGui(*this);
}

} // namespace kavrin
