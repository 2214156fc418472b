/*
 * Gives skeleton tests a small skeleton and atlas written to a temporary folder, and makes that
 * folder the asset folder. The constructor only writes the files; a test calls loadToy, or loads
 * them its own way, before it builds a node. It then reads positions and pictures through shownBy.
 * The tests work out their expected values from the numbers in this XML, so a change to one moves
 * the other.
 */
#pragma once

#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/Stage.h"
#include "skeleton/ArmatureFactory.h"
#include "skeleton/SceneArmature.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace kavrin {

/// An assets folder with the skeleton "toy.xml" and its atlas "toy/atlas.xml", all of whose pictures are white.
class ArmatureAssets : public testing::Test {
protected:
    ArmatureAssets() {
        // Y runs down here and up in the scene: color_body at y -5 is shown at y 5.
        folder.write("toy.xml", R"(<skeleton>
          <armature name="wheel">
            <bone name="rim" image="box"/>
            <animation name="roll" fadeIn="0"><track name="rim"><key time="1" x="40"/></track></animation>
          </armature>
          <armature name="toy">
            <bone name="color_body" x="5" y="-5" image="box" pivotX="0" pivotY="10"/>
            <bone name="arm" rotation="90" scaleX="2"/>
            <bone name="hand" parent="arm" x="10" display="-1" blend="add">
              <image name="box"/><child name="wheel"/>
            </bone>
            <animation name="run" fadeIn="0"><track name="color_body"><key time="1" x="105"/></track></animation>
            <animation name="wave" duration="4" fadeIn="0">
              <track name="hand">
                <key time="0" display="0"/>
                <key time="1" alpha="0.5" color="#ff0000" z="-1"/>
                <key time="2" display="1"/>
              </track>
            </animation>
          </armature>
          <armature name="dancer">
            <bone name="tail"/><bone name="color_body"/>
            <animation name="hop" fadeIn="0"><track name="color_body"><key time="0" y="-70"/></track></animation>
          </armature>
        </skeleton>)");
        folder.write("toy/atlas.xml", R"(<atlas image="white.png">
          <texture name="box" width="20" height="10"/>
          <texture name="big/box" width="80" height="40"><frame x="3" y="4" width="100" height="60"/></texture>
        </atlas>)");
        Image::filled(200, 200, kWhite).savePng(folder.pathOf("toy/white.png"));
        files().setAssetFolder(folder.getPath());
    }

    void loadToy() {
        factory.loadSkeletonData("toy.xml", "toy");
        factory.loadTextureAtlas("toy/atlas.xml", "toy");
    }

    // Only for a slot that exists and has a display node, since both pointers are dereferenced.
    // The hand has none while its display is -1.
    static SlotSprite& shownBy(const ArmatureNode& node, std::string_view slot) {
        return *node.getSceneSlot(slot)->getDisplayNode();
    }

    TempFolder folder;
    ArmatureFactory& factory = ArmatureFactory::getInstance();
};

} // namespace kavrin
