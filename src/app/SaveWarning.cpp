#include "app/SaveWarning.h"

#include "core/CStringUtils.h"
#include "core/Localization.h"
#include "engine/storage/SettingsStore.h"
#include "ui/Toast.h"

namespace kavrin {

namespace {

constexpr float kToastTime = 5;

} // namespace

void SaveWarning::update() {
    const engine::SettingsStore::WriteHealth health = engine::settings().getWriteHealth();
    // A run of failures that ended between two frames lost nothing.
    if (!health.error || health.failures == told)
        return;
    told = health.failures;
    std::string text = localizedString("CANNOT_SAVE");
    CStringUtils::replaceAll(text, "%reason", health.error.message());
    Toast::makeToast(kToastTime, text);
}

} // namespace kavrin
