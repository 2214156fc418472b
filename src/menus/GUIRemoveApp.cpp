/*
 * Shows a panel with a text, a picture and one action, close(); it removes nothing by itself.
 */
#include "menus/GUIRemoveApp.h"

#include "ui/GameText.h"

namespace kavrin {

void GUIRemoveApp::initGUI() {
    const Size size{0.9f * getContentSize().width, 370};
    Node& plate = addPanel("480_800/bgDialog.png", size, [this] { close(); });
    addText("REMOVE_APP", 0.3f)->setArea({0.9f * size.width, 200});
    plate.add<Sprite>("480_800/iconLineOld.png")->setPosition(size.at(0.5f, 0.8f));
}

} // namespace kavrin
