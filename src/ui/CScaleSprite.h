#pragma once

#include "core/ScreenUtils.h"
#include "engine/scene/Sprite.h"

namespace kavrin {

/// Where a named picture is looked for: in the folder of picture files or among the sheets' frames.
enum class From { File, Sheet };

inline Picture findPicture(std::string_view name, From source) {
    return source == From::Sheet ? sheetFrame(name) : pictureFile(ScreenUtils::fileFull(name));
}

/// A sprite on one of the game's pictures.
class CScaleSprite : public Sprite {
public:
    CScaleSprite() = default;
    CScaleSprite(std::string_view picture, From source) : Sprite(findPicture(picture, source)) {}

    float getWidth() const { return getContentSize().width; }
    float getHeight() const { return getContentSize().height; }
};

} // namespace kavrin
