/*
 * Reads property lists of sprite frames into Pictures and finds them by name across the loaded
 * sheets. readSheetFrames brings the four format numbers to one layout but leaves the textures
 * unset; SpriteSheets::load then adds each frame's page and stores it. A sheet that cannot be read
 * is reported and adds nothing.
 */
#include "engine/render/SpriteSheets.h"

#include "engine/files/AssetCache.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

Size toSize(Vec2 pair) {
    return {pair.x, pair.y};
}

Picture readFrame(const PropertyList& entry, int format) {
    Picture frame;
    if (format == 0) {
        frame.region = {entry["x"].asFloat(), entry["y"].asFloat(), entry["width"].asFloat(),
                        entry["height"].asFloat()};
        frame.offset = {entry["offsetX"].asFloat(), entry["offsetY"].asFloat()};
        // A negative size counts by its amount.
        frame.size = {std::abs(entry["originalWidth"].asFloat()), std::abs(entry["originalHeight"].asFloat())};
    } else if (format == 3) {
        const Rect place = entry["textureRect"].asRect();
        const Vec2 extent = entry["spriteSize"].asVec2();
        // Only the position comes from `textureRect`; the size is taken from `spriteSize`, as a
        // region keeps the upright size even when rotated.
        frame.region = {place.x, place.y, extent.x, extent.y};
        frame.rotated = entry["textureRotated"].asBool();
        frame.offset = entry["spriteOffset"].asVec2();
        frame.size = toSize(entry["spriteSourceSize"].asVec2());
    } else {
        frame.region = entry["frame"].asRect();
        frame.rotated = format == 2 && entry["rotated"].asBool();
        frame.offset = entry["offset"].asVec2();
        frame.size = toSize(entry["sourceSize"].asVec2());
    }
    // Without a usable source size the frame counts as untrimmed.
    if (Rect::of(frame.size).isEmpty())
        frame.size = frame.region.size();
    frame.name = entry.getKey();
    return frame;
}

} // namespace

std::optional<std::vector<Picture>> readSheetFrames(const PropertyList& sheet) {
    const int format = sheet["metadata"]["format"].asInt();
    if (format < 0 || format > 3)
        return std::nullopt;
    std::vector<Picture> frames;
    for (const PropertyList& entry : sheet["frames"].getItems())
        frames.push_back(readFrame(entry, format));
    return frames;
}

void SpriteSheets::load(std::string_view plistFile) {
    const auto sheet = PropertyList::load(plistFile);
    auto found = sheet ? readSheetFrames(*sheet) : std::nullopt;
    if (!found) {
        files().reportMissing(plistFile);
        return;
    }
    // "ui/icons.plist" leads to "ui/icons.png", the page of frames that name none themselves.
    const std::string onlyPage = std::string(plistFile.substr(0, plistFile.rfind('.'))) + ".png";
    for (Picture& frame : *found) {
        const std::string page = (*sheet)["frames"][frame.name]["page"].asText();
        frame.texture = textures().get(page.empty() ? onlyPage : assetBeside(plistFile, page));
        // The first frame of a name stays: a later sheet with the same name does not replace it,
        // nor does loading a sheet again.
        frames.try_emplace(frame.name, frame);
    }
}

Picture SpriteSheets::get(std::string_view name) const {
    if (const auto found = frames.find(name); found != frames.end())
        return found->second;
    files().reportMissing("sheet frame " + std::string(name));
    return {};
}

SpriteSheets& spriteSheets() {
    return service<SpriteSheets>();
}

} // namespace engine
