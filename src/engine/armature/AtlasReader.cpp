/*
 * Turns the text of an atlas, XML or words parted by white space, into named regions measured in
 * points. The XML path lets a `MarkupError` from its elements travel up to one catch, while the
 * plain path tests its stream as it goes. Both drop the whole atlas at the first bad entry and end
 * in `refuse`.
 */
#include "engine/armature/AtlasReader.h"

#include "engine/armature/MarkupElement.h"
#include "engine/base/Log.h"

#include <sstream>

namespace engine {

namespace {

Rect inPoints(const Rect& rect, float scale) {
    return {rect.x / scale, rect.y / scale, rect.width / scale, rect.height / scale};
}

Rect readRect(MarkupElement element, float scale) {
    // A missing number counts as 0. A negative width or height throws, a negative x or y does not.
    return inPoints({element.number("x").value_or(0), element.number("y").value_or(0),
                     element.numberFrom(0, "width", 0), element.numberFrom(0, "height", 0)},
                    scale);
}

TextureData readTexture(MarkupElement element, float scale) {
    TextureData texture{element.word("name"), element.attribute("rotated").as_bool(), readRect(element, scale), {}};
    if (const MarkupElement frame = element.child("frame"))
        texture.frame = readRect(frame, scale);
    return texture;
}

// Answers `nullopt` itself, so that a caller can log and return in one statement.
std::nullopt_t refuse(std::string_view reason) {
    logWarning("Bad atlas: {}", reason);
    return std::nullopt;
}

} // namespace

std::optional<TextureAtlasData> readAtlasXml(std::string_view text, float scale) {
    try {
        pugi::xml_document document;
        const MarkupElement root = MarkupElement::parse(document, text, "atlas");
        TextureAtlasData atlas{root.attribute("name").value(), root.word("image"), {}};
        for (const MarkupElement element : root.children("texture"))
            atlas.textures.push_back(readTexture(element, scale));
        return atlas;
    } catch (const MarkupError& error) {
        return refuse(error.what());
    }
}

std::optional<TextureAtlasData> readAtlasText(std::string_view text, float scale) {
    std::istringstream words{std::string(text)};
    TextureAtlasData atlas;
    if (!(words >> atlas.imagePath))
        return refuse("it names no image");
    for (std::string name; words >> name;) {
        Rect region;
        // Words end at white space, so neither a name nor the image path can contain any. A
        // missing or malformed number fails the stream and lands here too.
        if (!(words >> region.x >> region.y >> region.width >> region.height) || region.isEmpty())
            return refuse("\"" + name + "\" has no region");
        atlas.textures.push_back({name, false, inPoints(region, scale), std::nullopt});
    }
    return atlas;
}

} // namespace engine
