#include "app/SaveWarning.h"

#include "core/CStringUtils.h"
#include "core/Localization.h"
#include "engine/storage/SettingsStore.h"
#include "ui/Toast.h"

#include <cerrno>
#include <utility>

namespace kavrin {

namespace {

constexpr float kToastTime = 5;

constexpr std::pair<int, const char*> kReasons[]{
    {EACCES, "SAVE_NO_PERMISSION"}, {EPERM, "SAVE_NO_PERMISSION"}, {EROFS, "SAVE_NO_PERMISSION"},
    {ENOSPC, "SAVE_DISK_FULL"},     {EDQUOT, "SAVE_DISK_FULL"},    {ENOENT, "SAVE_NO_FOLDER"},
    {ENOTDIR, "SAVE_NO_FOLDER"},
};

void tell(const char* key, const std::error_code& error) {
    std::string text = localizedString(key);
    CStringUtils::replaceAll(text, "%reason", describeFileError(error));
    Toast::makeToast(kToastTime, text);
}

} // namespace

std::string describeFileError(const std::error_code& error) {
    for (const auto& [code, key] : kReasons)
        if (error == std::error_condition(code, std::generic_category()))
            return localizedString(key);
    return error.message();
}

void SaveWarning::update() {
    const std::error_code& unread = engine::settings().getReadError();
    if (unread && !toldUnread)
        tell("CANNOT_READ_SAVE", unread);
    toldUnread = static_cast<bool>(unread);

    const engine::SettingsStore::WriteHealth health = engine::settings().getWriteHealth();
    // A run of failures that ended between two frames lost nothing.
    if (!health.error || health.failures == told)
        return;
    told = health.failures;
    tell("CANNOT_SAVE", health.error);
}

} // namespace kavrin
