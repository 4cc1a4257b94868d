#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"

namespace game {

// How a lower part of the game tells a higher one that something happened, without knowing
// who listens: the higher part subscribes in its start(), the lower one raises. A listener hears
// each raise until it is destroyed; listeners hear in the order they subscribed. Like every
// class-wide slot the listener list starts empty when a world is made.
template <class Event>
class Signal {
public:
    template <class C>
    static void subscribe(C& listener, void (C::*handler)(const Event&)) {
        engine::Ref<C> who = listener.template ref<C>();
        listeners().push_back({who, [who, handler](const Event& event) {
                                   if (C* c = who.try_get()) (c->*handler)(event);
                               }});
    }

    // How many listeners heard it.
    static int raise(const Event& event) {
        std::erase_if(listeners(), [](const Listener& l) { return l.who == nullptr; });
        // A handler may subscribe another listener: it hears the next raise.
        std::vector<Listener> now = listeners();
        int heard = 0;
        for (const Listener& l : now) {
            if (l.who == nullptr) continue;
            l.hear(event);
            ++heard;
        }
        return heard;
    }

private:
    struct Listener {
        engine::Ref<engine::Component> who;
        std::function<void(const Event&)> hear;
    };
    static std::vector<Listener>& listeners() {
        static engine::Slot<std::vector<Listener>> all;
        return all;
    }
};

// The coins for the recipe book were paid on the mode selection's unlock panel.
struct Book_Mode_Unlocked {};

// A recipe page's lock was tapped in the book: its dish is the one to show and to check
// (0-based page).
struct Preview_Requested {
    int index = 0;
};

// Progress towards an achievement, reported where it is earned (the level's stars).
struct Achievement_Reported {
    std::string key;
    float progress = 0;
};

}  // namespace game
