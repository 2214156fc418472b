#pragma once

#include "core/Namespace.h"
#include "engine/scene/NineSlice.h"

namespace kavrin {

class GameText;

/// The one passing message at the foot of the view.
class Toast : public Node {
public:
    /// Shows the text for that many seconds, cutting short a toast that is showing.
    static void makeToast(float duration, std::string_view text);
    /// Whether the toast is up, or fading, with that very text.
    static bool shows(std::string_view text);

    explicit Toast(std::string_view text);
    void setMsg(std::string_view text);

private:
    float getHeight() const;
    void fitBackground(float extraHeight);

    Ref<NineSlice> background;
    Ref<GameText> label;
};

} // namespace kavrin
