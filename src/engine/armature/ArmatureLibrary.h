#pragma once

#include "engine/armature/Armature.h"
#include "engine/armature/TextureAtlas.h"

namespace engine {

/// Names what to build. All but the armature may be empty.
struct ArmatureRecipe {
    std::string armature{};
    /// Pictures named "skin/name" in the atlas take the place of those named "name".
    std::string skin{};
    /// Another armature of the same skeleton, whose animations drive the bones and slots of the same names.
    std::string animationSource{};
    /// The skeleton to look in first; the others follow in the order of their names.
    std::string skeleton{};
    /// By default, the atlas named like the skeleton that holds the armature.
    std::string atlas{};
};

/// Keeps skeletons and atlases by name and builds armatures from them, out of parts that a subclass makes.
class ArmatureLibrary {
public:
    virtual ~ArmatureLibrary() = default;

    /// A name keeps what it was given first; the answer is what it holds.
    const SkeletonData* addSkeletonData(const std::string& name, SkeletonData data);
    TextureAtlas* addTextureAtlas(const std::string& name, std::unique_ptr<TextureAtlas> atlas);

    const SkeletonData* getSkeletonData(const std::string& name) const;
    TextureAtlas* getTextureAtlas(const std::string& name) const;

    /// An armature in its rest pose, or none when no skeleton holds it.
    std::unique_ptr<Armature> buildArmature(const ArmatureRecipe& recipe);

protected:
    using Atlases = std::map<std::string, std::unique_ptr<TextureAtlas>>;

    const Atlases& getTextureAtlases() const { return atlases; }

    virtual std::unique_ptr<Armature> generateArmature(std::shared_ptr<const ArmatureData> data) = 0;
    virtual std::unique_ptr<Slot> generateSlot(const SlotData& data) = 0;
    /// `atlas` and `texture` are null when they were not found.
    virtual std::any generateDisplay(const TextureAtlas* atlas, const TextureData* texture,
                                     const DisplayData& display) = 0;

private:
    /// Where the parts of an armature, and of the armatures within it, come from.
    struct Sources {
        std::shared_ptr<const SkeletonData> skeleton;
        const TextureAtlas* atlas;
        std::string skin;
    };

    std::optional<std::string> findSkeletonName(const ArmatureRecipe& recipe) const;
    std::unique_ptr<Armature> assemble(const std::shared_ptr<const ArmatureData>& data, const Sources& sources);
    SlotDisplay makeDisplay(const DisplayData& display, const Sources& sources);

    std::map<std::string, std::shared_ptr<const SkeletonData>> skeletons;
    Atlases atlases;
};

} // namespace engine
