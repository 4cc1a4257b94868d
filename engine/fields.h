#pragma once

#include <string_view>
#include <vector>

#include "engine/ref.h"

namespace engine {

// What a component's wired fields hold, for the scene check that every handle a scene builder
// must set is set. A controller lists its fields once:
//   void fields(engine::FieldList& f) const override { f.add("Milk_Pack", Milk_Pack).add("Hands", Hands); }
// A list of handles counts as set when it is not empty and every handle in it is set.
// A script that finds objects by name at run time, and needs them, lists those names too:
//   f.named("Pink-Arrow");
// (look-ups the game treats as optional stay out of the list).
class FieldList {
public:
    struct Entry {
        std::string_view name;
        bool set;
    };

    template <class T>
    FieldList& add(std::string_view name, const Ref<T>& ref) {
        entries_.push_back({name, static_cast<bool>(ref)});
        return *this;
    }
    template <class T>
    FieldList& add(std::string_view name, const std::vector<Ref<T>>& refs) {
        bool set = !refs.empty();
        for (const auto& r : refs) set = set && static_cast<bool>(r);
        entries_.push_back({name, set});
        return *this;
    }

    FieldList& named(std::string_view object_name) {
        names_.push_back(object_name);
        return *this;
    }

    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<std::string_view>& names() const { return names_; }

private:
    std::vector<Entry> entries_;
    std::vector<std::string_view> names_;
};

}  // namespace engine
