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
    /// The text of the toast while it is up, or fading; empty while none is.
    static std::string_view getShown();

    explicit Toast(std::string_view text);
    void setMsg(std::string_view text);

private:
    float getHeight() const;
    void fitBackground(float extraHeight);

    Ref<NineSlice> background;
    Ref<GameText> label;
};

} // namespace kavrin
