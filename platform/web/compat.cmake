# The web build's C++ library (emscripten 3.1.6, libc++ 14) has coroutines only under
# std::experimental; the compiler takes them there too. The build folder gets a <coroutine> that
# names them where C++20 has them, on the system include path beside the library's own headers,
# so the engine includes it as it does on the desktop.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/compat/coroutine CONTENT [=[
// Made by the web build: C++20's coroutine names, from the library's std::experimental ones.
#pragma once

#include <experimental/coroutine>

namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::noop_coroutine_promise;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
]=])
include_directories(SYSTEM ${CMAKE_BINARY_DIR}/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)
