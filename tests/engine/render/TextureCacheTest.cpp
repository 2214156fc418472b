/*
 * Loads a picture 64 pixels wide as PNG and as JPEG, and checks that the cached texture measures
 * 32 points, half of its pixels.
 */
#include "engine/render/Texture.h"

#include "engine/files/Files.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextureCache, MeasuresPngAndJpegFilesInPoints) {
    for (const char* file : {"480_800/bgWhite.png", "480_800/bgWhite.jpg"}) {
        const auto texture = textures().get(file);
        ASSERT_TRUE(texture) << file;
        EXPECT_EQ(texture->getSize().width, 32) << file;
        EXPECT_EQ(Image::load(files().fullPath(file))->width, 64) << file;
    }
}

} // namespace
} // namespace engine
