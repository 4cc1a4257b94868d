#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace game {

// A list of parameterless callbacks that an item calls at a moment of its own (press, drag,
// release). Nothing in the kitchen listens by default; the lists are the item's public hooks.
class Notification {
public:
    using Callback = std::function<void()>;

    // Returns the key that removes this callback again.
    int add(Callback callback) {
        entries_.push_back({next_key_, std::move(callback)});
        return next_key_++;
    }
    void remove(int key) {
        std::erase_if(entries_, [key](const Entry& e) { return e.key == key; });
    }
    bool has_subscribers() const { return !entries_.empty(); }

    // Calls the list as it was when the call began, so a callback may add or remove others.
    void invoke() const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& entry : snapshot)
            if (entry.callback) entry.callback();
    }

private:
    struct Entry {
        int key;
        Callback callback;
    };
    std::vector<Entry> entries_;
    int next_key_ = 1;
};

}  // namespace game
