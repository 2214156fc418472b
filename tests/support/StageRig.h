#pragma once

#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/Stage.h"
#include "support/TempFolder.h"

/// Drives a bare stage, with no application on it, and makes plain pictures to put there.
class StageRig {
public:
    static constexpr engine::Color kRed{255, 0, 0};
    static constexpr engine::Color kGreen{0, 255, 0};
    static constexpr engine::Color kBlue{0, 0, 255};
    static constexpr const char* kFont = "fonts/tahomabd.ttf";

    void runFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine::stage().tick(1.0f / 60);
    }

    void tap(engine::Vec2 point) {
        input.beginTouch(0, point);
        input.endTouch(0, point);
    }

    /// Writes a picture file, sized in points, whose left and right half have one colour each. Returns its path.
    std::string writePicture(std::string_view name, int width, int height, engine::Color left, engine::Color right) {
        auto image = engine::Image::filled(2 * width, 2 * height, left);
        for (int y = 0; y < image.height; ++y)
            std::fill_n(&image.at(width, y), width, right);
        image.savePng(folder.pathOf(name));
        return folder.pathOf(name);
    }

    engine::Picture whitePicture(int width, int height) {
        const std::string name = std::to_string(width) + "x" + std::to_string(height) + ".png";
        return engine::pictureFile(writePicture(name, width, height, engine::kWhite, engine::kWhite));
    }

    TempFolder folder;
    engine::Node& root = engine::stage().getRoot();
    engine::Input& input = engine::stage().getInput();
};
