/*
 * Finds the skeleton and the atlas that a recipe asks for and puts an armature together from them.
 * `buildArmature` gathers the sources, `assemble` fills the slots, and `makeDisplay` calls
 * `assemble` again for an armature inside a slot, with the same atlas and skin. Entries stay in
 * the maps once added, so the plain pointers handed out last as long as the library.
 */
#include "engine/armature/ArmatureLibrary.h"

namespace engine {

namespace {

/// An armature's data, which keeps its whole skeleton alive.
std::shared_ptr<const ArmatureData> share(const std::shared_ptr<const SkeletonData>& skeleton, std::string_view name) {
    // The pointer owns a share of the skeleton but points at the armature inside it. The skeleton
    // must hold `name`; `buildArmature` has this settled by `findSkeletonName`.
    return {skeleton, findNamed(skeleton->armatures, name)};
}

std::shared_ptr<const ArmatureData> withAnimationsOf(const ArmatureData& source, ArmatureData armature) {
    armature.animations = source.animations;
    // Targets are indexes into the poses of one armature, so the copied tracks are pointed at this
    // armature's parts by name. A name that it lacks gets an empty list, and that track moves
    // nothing.
    for (AnimationData& animation : armature.animations)
        for (TrackData& track : animation.tracks)
            track.targets = armature.targets[track.name];
    return std::make_shared<const ArmatureData>(std::move(armature));
}

const TextureData* findTexture(const TextureAtlas* atlas, const std::string& skin, const std::string& name) {
    if (!atlas)
        return nullptr;
    const auto& textures = atlas->getData().textures;
    // With the skin "red" and the name "arm", "red/arm" is tried first and then "arm".
    const TextureData* skinned = skin.empty() ? nullptr : findNamed(textures, skin + "/" + name);
    return skinned ? skinned : findNamed(textures, name);
}

} // namespace

const SkeletonData* ArmatureLibrary::addSkeletonData(const std::string& name, SkeletonData data) {
    // If the name is taken, `try_emplace` leaves the entry alone and the new data is dropped.
    return skeletons.try_emplace(name, std::make_shared<const SkeletonData>(std::move(data))).first->second.get();
}

TextureAtlas* ArmatureLibrary::addTextureAtlas(const std::string& name, std::unique_ptr<TextureAtlas> atlas) {
    return atlases.try_emplace(name, std::move(atlas)).first->second.get();
}

const SkeletonData* ArmatureLibrary::getSkeletonData(const std::string& name) const {
    const auto found = skeletons.find(name);
    return found == skeletons.end() ? nullptr : found->second.get();
}

TextureAtlas* ArmatureLibrary::getTextureAtlas(const std::string& name) const {
    const auto found = atlases.find(name);
    return found == atlases.end() ? nullptr : found->second.get();
}

std::unique_ptr<Armature> ArmatureLibrary::buildArmature(const ArmatureRecipe& recipe) {
    const auto skeletonName = findSkeletonName(recipe);
    if (!skeletonName)
        return nullptr;
    // An atlas that is not found is no failure here: its null pointer travels on to
    // `generateDisplay`.
    const Sources sources{skeletons.at(*skeletonName),
                          getTextureAtlas(recipe.atlas.empty() ? *skeletonName : recipe.atlas), recipe.skin};
    auto data = share(sources.skeleton, recipe.armature);
    // If the skeleton has no armature of that name, the built one keeps its own animations.
    if (const ArmatureData* source = findNamed(sources.skeleton->armatures, recipe.animationSource))
        data = withAnimationsOf(*source, *data);
    return assemble(data, sources);
}

std::optional<std::string> ArmatureLibrary::findSkeletonName(const ArmatureRecipe& recipe) const {
    const SkeletonData* preferred = getSkeletonData(recipe.skeleton);
    if (preferred && findNamed(preferred->armatures, recipe.armature))
        return recipe.skeleton;
    for (const auto& [name, skeleton] : skeletons)
        if (findNamed(skeleton->armatures, recipe.armature))
            return name;
    return std::nullopt;
}

std::unique_ptr<Armature> ArmatureLibrary::assemble(const std::shared_ptr<const ArmatureData>& data,
                                                    const Sources& sources) {
    auto armature = generateArmature(data);
    for (const SlotData& slot : data->slots) {
        std::vector<SlotDisplay> displays;
        for (const DisplayData& display : slot.displays)
            displays.push_back(makeDisplay(display, sources));
        armature->addSlot(generateSlot(slot), std::move(displays));
    }
    // A step of 0 seconds puts bones and slots into the rest pose. It comes after the loop because
    // it reaches only the slots already added.
    armature->advanceTime(0);
    return armature;
}

SlotDisplay ArmatureLibrary::makeDisplay(const DisplayData& display, const Sources& sources) {
    if (display.type == DisplayType::Image)
        return {generateDisplay(sources.atlas, findTexture(sources.atlas, sources.skin, display.name), display), {}};
    auto child = assemble(share(sources.skeleton, display.name), sources);
    // The display is copied out while `child` still holds the armature; the next line gives the
    // armature away.
    std::any object = child->getDisplay();
    return {std::move(object), std::move(child)};
}

} // namespace engine
