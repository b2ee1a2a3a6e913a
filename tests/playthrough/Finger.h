#pragma once

#include "platform/widgets/ListAdapter.h"
#include "playthrough/Session.h"

namespace Qingya::Playthrough {

// Looking for things on a screen. Only what is shown counts; a search in nothing finds nothing.
Handle<SceneObject> Named(const Handle<SceneObject>& root, std::string_view name);
// The button nearest to a text that is these words, or these words and a remark in brackets.
Handle<SceneObject> Captioned(const Handle<SceneObject>& root, const std::string& words);

// Taps what a player has decided on, and gives the game two frames to answer. Each action tells whether it
// could be done: not on what is missing, disabled or covered, nor while it is still being scrolled into view.
class Finger {
public:
    explicit Finger(Session& session) : _session(session) {}

    bool Tap(const Handle<SceneObject>& control);
    // The first of these controls of the top screen that can be tapped.
    bool TapAny(std::initializer_list<std::string_view> names);
    bool Tap(std::string_view name) { return TapAny({name}); }
    bool TapItem(RecyclingList& list, int index);
    bool Type(std::string_view field, std::string_view text);

    template <class Item, class Cell>
    bool TapItem(ListAdapter<Item, Cell>& adapter, const Item& item) {
        const auto place = std::ranges::find(adapter.Data(), item);
        return place != adapter.Data().end() &&
               TapItem(adapter.List(), static_cast<int>(place - adapter.Data().begin()));
    }

private:
    void ScrollTowards(SceneObject& control);

    Session& _session;
};

} // namespace Qingya::Playthrough
