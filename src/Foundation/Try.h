// One-line error paths for std::expected results.
#pragma once

#include <expected>
#include <utility>

// Evaluates an expected result; on error returns that error from the calling function, otherwise
// assigns the value to `target`.
#define TRY_ASSIGN(target, expression)                                                                       \
    do {                                                                                                     \
        auto tryResult_ = (expression);                                                                      \
        if (!tryResult_) return std::unexpected(std::move(tryResult_).error());                              \
        target = std::move(*tryResult_);                                                                     \
    } while (0)

// Evaluates an expected result and returns its error from the calling function when there is one.
#define TRY_CHECK(expression)                                                                                \
    do {                                                                                                     \
        auto tryResult_ = (expression);                                                                      \
        if (!tryResult_) return std::unexpected(std::move(tryResult_).error());                              \
    } while (0)
