#pragma once

#include "engine/storage/SettingsPlace.h"

#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// The disk of every store. The bytes go to a file beside the settings file, "NAME.tmp", which is synced if asked,
/// renamed over it, and then its folder is synced, so that a kill or a power cut leaves the old file or the new one. A
/// folder that cannot be opened for its sync goes without it: the write is done all the same.
/// That file is made anew at each write, with the mode that `fopen` gives; whatever stands at its name is removed
/// first and never written into or through, so a kill leaves at most one behind. What cannot be removed fails the
/// write with the reason, as does a write beyond the size that the process may give a file.
std::error_code replaceFile(const SettingsPlace& place, std::string_view bytes, bool sync);
/// The file that a failure of `replaceFile` on the settings file at that path is about: that file, or its temporary
/// file where a folder stands at that name (`is_a_directory`).
std::string failedFileOf(std::string_view settingsFile, const std::error_code& error);

/// Moves a settings file that does not read out of the way, beside itself, to the first of "NAME.bad", "NAME.bad.1",
/// "NAME.bad.2" … that is free, and never over another file. Tells the path it went to.
std::error_code setAside(const SettingsPlace& place, std::string& setAsideAs);

/// Keeps the bytes read from a settings file that does not all read beside it, under the first free name as
/// `setAside` does, and leaves the file as it is. The copy is on disk, whole, before this returns, and never stands
/// anywhere half written; its name is synced where the folder can be opened for it.
std::error_code keepCopy(const SettingsPlace& place, std::string_view bytes, std::string& keptAs);

} // namespace engine
