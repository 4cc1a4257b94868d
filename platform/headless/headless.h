#pragma once
// Placeholder: the headless runner (replaced by the full implementation).
namespace platform::headless {
void link_me();
}
