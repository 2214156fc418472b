#pragma once

#include "core/Namespace.h"
#include "engine/scene/NineSlice.h"

namespace kavrin {

class GameText;

/// The one passing message at the foot of the view.
class Toast : public Node {
public:
    /// Shows the text for that many seconds, cutting short a toast that is showing. A text too tall for the room above
    /// the foot of the view, which the screens keep clear, is set smaller.
    static void makeToast(float duration, std::string_view text);
    /// Fades the toast out now, if one is up.
    static void clearToast();
    /// The text of the toast while it is up, or fading; empty while none is.
    static std::string_view getShown();

    explicit Toast(std::string_view text);
    void setMsg(std::string_view text);

private:
    float getHeight() const;
    /// Sets the text as large as fits the room, and the background around it.
    void fit(float extraHeight);

    Ref<NineSlice> background;
    Ref<GameText> label;
};

} // namespace kavrin
