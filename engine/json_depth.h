#pragma once

#include <string_view>

namespace engine {

// Whether a JSON text nests arrays and objects more than `levels` deep, found without parsing
// it: a file of settings holds plain values a level or two down, and a text nested thousands
// deep is broken or hostile (reading, copying or writing such a value goes as deep as it does).
// Brackets inside strings do not count; a text that is not JSON at all may give either answer,
// and its parse refuses it anyway.
inline bool nested_deeper_than(std::string_view text, int levels) {
    int depth = 0;
    bool in_string = false, escaped = false;
    for (char c : text) {
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > levels) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace engine
