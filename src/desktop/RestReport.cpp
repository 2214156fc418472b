/*
 * Logs a debug line when the top screen or its state of rest differs from what the last line told.
 */
#include "desktop/RestReport.h"

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Stage.h"
#include "ui/GUIManager.h"

namespace kavrin {

void RestReport::afterFrame() {
    if (!showsDebugLines())
        return;
    const BaseGUI* nowOnTop = GUIManager::getInstance().getLastGui();
    const bool nowAtRest = stage().isAtRest();
    // Without `told`, a first frame with no screen and still moving would equal the initial values
    // and go unlogged.
    if (told && nowOnTop == top && nowAtRest == atRest)
        return;
    told = true;
    top = nowOnTop;
    atRest = nowAtRest;
    logDebug("{} {}", top ? nameOf(typeid(*top)) : "no screen", atRest ? "is at rest" : "is moving");
}

} // namespace kavrin
