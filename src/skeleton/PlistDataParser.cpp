/*
 * Turns a property-list sprite sheet into texture atlas data. The sheet is read twice over, as raw
 * entries for the names and as pictures for the geometry, and the two are matched by their
 * position in the list.
 */
#include "skeleton/PlistDataParser.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/render/SpriteSheets.h"

namespace kavrin {

namespace {

/// Format 3 gives a region as it lies in the sheet; the others give it upright.
Rect regionInSheet(const Picture& picture, const PropertyList& entry, int format) {
    const Rect& upright = picture.region;
    if (format == 3)
        return entry["textureRect"].asRect();
    // The sheet holds a rotated picture on its side, so an upright 30 by 50 region takes up 50 by
    // 30 at the same corner.
    return picture.rotated ? Rect{upright.x, upright.y, upright.height, upright.width} : upright;
}

void place(TextureData& texture, const Picture& picture, const PropertyList& entry, int format) {
    texture.rotated = picture.rotated;
    texture.region = regionInSheet(picture, entry, format);

    // The rotation and the region have to be set before this, as the upright size is worked out
    // from the texture.
    const Size trimmed = texture.getUprightSize();
    const Size source = picture.size;
    // Format 0 rounds half the height down: a source 81 high gives 40, where the other formats
    // give 40.5.
    const float halfHeight = format == 0 ? std::floor(source.height / 2) : source.height / 2;
    texture.frame = Rect{picture.offset.x - (source.width - trimmed.width) / 2,
                         trimmed.height / 2 - picture.offset.y - halfHeight, source.width, source.height};
}

} // namespace

TextureAtlasData PlistDataParser::parseTextureAtlasFile(std::string_view path) {
    if (!files().exists(path))
        logWarning("Error parseTextureAtlasFile: {} not found", path);
    // A path that does not exist ends up as an empty list, so the atlas has no textures.
    const PropertyList sheet = PropertyList::load(path).value_or(PropertyList());
    const auto pictures = readSheetFrames(sheet);

    TextureAtlasData atlas;
    for (const PropertyList& entry : sheet["frames"].getItems()) {
        TextureData texture;
        // Cuts the name at its last dot: "a.b.png" becomes "a.b", and a name without a dot stays
        // whole.
        texture.name = entry.getKey().substr(0, entry.getKey().rfind('.'));
        // One texture is added in each pass, so the number added so far is the index of this
        // entry's picture.
        if (pictures)
            place(texture, pictures->at(atlas.textures.size()), entry, sheet["metadata"]["format"].asInt());
        atlas.textures.push_back(std::move(texture));
    }
    return atlas;
}

} // namespace kavrin
