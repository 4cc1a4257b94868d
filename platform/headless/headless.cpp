#include "platform/headless/headless.h"
namespace platform::headless {
void link_me() {}
}
