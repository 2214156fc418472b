/*
 * Fills the armature library from files and makes the scene's own armatures, slots and sprites out
 * of its data. Loading comes first: the build methods read no skeleton or atlas file, and find
 * what they need by name. Skeletons and atlases are stored under separate lookups, so an armature
 * needs both loaded before it can show its pictures. The casts here are unchecked and rest on one
 * rule: each atlas in the library is an ArmatureAtlas and each armature a SceneArmature, as
 * loadTextureAtlas and generateArmature make them.
 */
#include "skeleton/ArmatureFactory.h"

#include "engine/armature/AtlasReader.h"
#include "engine/armature/SkeletonReader.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/files/Files.h"
#include "skeleton/ArmatureAtlas.h"
#include "skeleton/PlistDataParser.h"
#include "skeleton/SceneArmature.h"

namespace kavrin {

namespace {

const ArmatureAtlas& textured(const TextureAtlas& atlas) {
    // An atlas of any other class in the library would make this undefined behaviour.
    return static_cast<const ArmatureAtlas&>(atlas);
}

TextureAtlasData readSheet(const std::string& path, const std::string& name, const std::string& imagePath) {
    TextureAtlasData data = PlistDataParser::parseTextureAtlasFile(path);
    data.name = name;
    // Replaces whatever image path the parser may have set. A sheet yields data in every case,
    // unlike readAtlas, which can give none.
    data.imagePath = imagePath.empty() ? ArmatureFactory::getImagePathFromAtlasPath(path) : imagePath;
    return data;
}

std::optional<TextureAtlasData> readAtlas(const std::string& path) {
    std::optional<TextureAtlasData> data;
    // A file that cannot be read and one that cannot be parsed both leave the data empty, and so
    // share the report below.
    if (const auto text = files().read(path))
        data = path.ends_with(".atlas") ? readAtlasText(*text) : readAtlasXml(*text);
    if (!data) {
        logWarning("Error ArmatureFactory::loadTextureAtlas texture: {}", path);
        files().reportMissing(path);
        return std::nullopt;
    }
    // The atlas names its image relative to itself: "skins/hero.xml" with "hero.png" gives
    // "skins/hero.png". A path without a folder leaves the name as it is.
    if (const auto slash = path.rfind('/'); slash != std::string::npos)
        data->imagePath.insert(0, path, 0, slash + 1);
    return data;
}

} // namespace

ArmatureFactory& ArmatureFactory::getInstance() {
    return service<ArmatureFactory>();
}

const SkeletonData* ArmatureFactory::loadSkeletonData(const std::string& path, const std::string& name) {
    // The name alone decides, so another path under a known name is not read.
    if (const SkeletonData* known = getSkeletonData(name))
        return known;
    logDebug("LoadSkeletonData: {}", path);
    const auto text = files().read(path);
    // Nothing is stored on failure, which is what lets a later call try again.
    if (auto data = text ? readSkeletonFile(path, *text) : std::nullopt)
        return addSkeletonData(name, std::move(*data));
    files().reportMissing(path);
    return nullptr;
}

TextureAtlas* ArmatureFactory::loadTextureAtlas(const std::string& path, const std::string& name,
                                                const std::string& imagePath) {
    if (!getTextureAtlas(name)) {
        const bool isSheet = path.ends_with(".plist") || path.ends_with(".PLIST");
        if (auto data = isSheet ? readSheet(path, name, imagePath) : readAtlas(path))
            addTextureAtlas(name, std::make_unique<ArmatureAtlas>(std::move(*data)));
    }
    // Runs for an atlas that was already known too, in case the cache no longer holds its texture.
    // After a failed load the name is unknown, and this does nothing.
    refreshTextureAtlasTexture(name);
    return getTextureAtlas(name);
}

std::string ArmatureFactory::getImagePathFromAtlasPath(const std::string& atlasPath) {
    const auto dot = atlasPath.rfind('.');
    return dot == std::string::npos ? "" : atlasPath.substr(0, dot) + ".png";
}

void ArmatureFactory::refreshTextureAtlasTexture(const std::string& name) const {
    if (const TextureAtlas* atlas = getTextureAtlas(name))
        textured(*atlas).reloadTexture();
}

void ArmatureFactory::refreshAllTextureAtlasTexture() const {
    for (const auto& [name, atlas] : getTextureAtlases())
        textured(*atlas).reloadTexture();
}

bool ArmatureFactory::hasSkeleton(const std::string& dataName, std::string_view armature,
                                  std::string_view animation) const {
    const SkeletonData* skeleton = getSkeletonData(dataName);
    // Without an armature the animation is not looked at, even if one is named.
    if (!skeleton || armature.empty())
        return skeleton != nullptr;
    const ArmatureData* found = findNamed(skeleton->armatures, armature);
    return found && (animation.empty() || findNamed(found->animations, animation));
}

Ref<ArmatureNode> ArmatureFactory::buildArmatureNode(const std::string& armature, const std::string& dataName) {
    // One name serves for both the skeleton and the atlas, so the two should be loaded under the
    // same one.
    return buildArmatureNode(armature, "", "", dataName, dataName);
}

Ref<ArmatureNode> ArmatureFactory::buildArmatureNode(const std::string& armature, const std::string& skin,
                                                     const std::string& animationSource, const std::string& dataName,
                                                     const std::string& atlasName) {
    return ArmatureNode::create(buildSceneArmature({armature, skin, animationSource, dataName, atlasName}));
}

std::unique_ptr<SceneArmature> ArmatureFactory::buildSceneArmature(const ArmatureRecipe& recipe) {
    auto armature = buildArmature(recipe);
    if (!armature)
        files().reportMissing("armature " + recipe.armature);
    // Ownership passes through the raw pointer to the narrower type. A null armature stays null
    // through the cast, and the node made from it is empty.
    return std::unique_ptr<SceneArmature>(static_cast<SceneArmature*>(armature.release()));
}

std::unique_ptr<Armature> ArmatureFactory::generateArmature(std::shared_ptr<const ArmatureData> data) {
    return std::make_unique<SceneArmature>(std::move(data));
}

std::unique_ptr<Slot> ArmatureFactory::generateSlot(const SlotData& data) {
    return std::make_unique<SceneSlot>(data);
}

std::any ArmatureFactory::generateDisplay(const TextureAtlas* atlas, const TextureData* texture,
                                          const DisplayData& display) {
    // The slot then gets an empty value instead of a sprite, and the rest of the armature can
    // still be built.
    if (!atlas || !texture) {
        files().reportMissing("armature picture " + display.name);
        return {};
    }
    auto sprite = make<SlotSprite>(textured(*atlas).getPicture(*texture));
    // The pivot is in the picture's units with y counted from the top, while the anchor is a
    // fraction counted from the bottom: (25, 20) on a picture of 100 x 80 gives (0.25, 0.75). An
    // empty size is left out because it would divide by zero.
    if (const Size size = sprite->getContentSize(); display.pivot && !Rect::of(size).isEmpty())
        sprite->setAnchorPoint({display.pivot->x / size.width, 1 - display.pivot->y / size.height});
    return sprite;
}

} // namespace kavrin
