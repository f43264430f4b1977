// The coroutine library's names as lf::coro: from <coroutine>, or from <experimental/coroutine>
// where the standard library has only that (libc++ 13, which the browser build compiles with).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace lf::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace lf::coro
#else
#include <experimental/coroutine>
namespace lf::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace lf::coro
#endif
