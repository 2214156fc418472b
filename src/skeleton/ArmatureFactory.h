#pragma once

#include "engine/armature/ArmatureLibrary.h"
#include "skeleton/ArmatureNode.h"

namespace kavrin {

/// Loads skeletons and atlases, once for each name, and builds armature nodes from them. Whatever is asked for in vain
/// is reported missing. Screens reach it through SkeletalEffects.h.
class ArmatureFactory : public ArmatureLibrary {
public:
    static ArmatureFactory& getInstance();

    /// Reads XML, or JSON from a ".json". None for a file that cannot be used; a later call tries again.
    const SkeletonData* loadSkeletonData(const std::string& path, const std::string& name);
    /// Reads a property list, an ".atlas" or else an XML atlas. The last two name their image, which lies beside them,
    /// and give none when they cannot be used; a property list's image is `imagePath`, by default its own ".png".
    TextureAtlas* loadTextureAtlas(const std::string& path, const std::string& name, const std::string& imagePath = {});

    /// The path with ".png" for its extension; empty when it has none.
    static std::string getImagePathFromAtlasPath(const std::string& atlasPath);

    void refreshTextureAtlasTexture(const std::string& name) const;
    void refreshAllTextureAtlasTexture() const;

    /// Whether the data is loaded and, as far as they are named, holds the armature and that holds the animation.
    bool hasSkeleton(const std::string& dataName, std::string_view armature = {},
                     std::string_view animation = {}) const;

    /// With a data name, the armature is drawn with the pictures of the atlas of that name. An armature that no loaded
    /// skeleton holds gives an empty node.
    Ref<ArmatureNode> buildArmatureNode(const std::string& armature, const std::string& dataName = {});
    Ref<ArmatureNode> buildArmatureNode(const std::string& armature, const std::string& skin,
                                        const std::string& animationSource, const std::string& dataName,
                                        const std::string& atlasName);
    std::unique_ptr<SceneArmature> buildSceneArmature(const ArmatureRecipe& recipe);

private:
    std::unique_ptr<Armature> generateArmature(std::shared_ptr<const ArmatureData> data) override;
    std::unique_ptr<Slot> generateSlot(const SlotData& data) override;
    std::any generateDisplay(const TextureAtlas* atlas, const TextureData* texture,
                             const DisplayData& display) override;
};

} // namespace kavrin
