#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Where a write to the path lands: the file that a link there points to, through every link on the way, even one
/// that is not there yet; or else the path itself. Fails on a loop of links.
std::error_code followLinks(const std::string& path, std::string& target);

/// The disk of every store. Through a link, it writes where the link points and leaves the link: the bytes go to a file
/// beside that one, "NAME.tmp", which is synced if asked, renamed over it, and then its folder is synced, so that a
/// kill or a power cut leaves the old file or the new one. That file is made anew at each write, with the mode that
/// `fopen` gives; whatever stands at its name is removed first and never written into or through, so a kill leaves at
/// most one behind.
std::error_code replaceFile(const std::string& path, std::string_view bytes, bool sync);

/// Moves a file that does not read out of the way, beside itself (where a link points, if it is one), to the first of
/// "NAME.bad", "NAME.bad.1", "NAME.bad.2" … that is free, and never over another file.
std::error_code setAside(const std::string& path, std::string& setAsideAs);

/// Keeps the bytes read from a file that does not all read beside it, under the first free name as `setAside` does, and
/// leaves the file as it is. The copy is on disk, whole, before this returns, and never stands anywhere half written.
std::error_code keepCopy(const std::string& path, std::string_view bytes, std::string& keptAs);

} // namespace engine
