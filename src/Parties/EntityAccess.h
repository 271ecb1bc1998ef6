// Lets the list logic take entities by pointer (as the store hands them) or plain values (as tests do).
#pragma once

#include <type_traits>

namespace tavolin {

template <typename Item> const auto& entityOf(const Item& item)
{
    if constexpr (std::is_pointer_v<Item>)
        return *item;
    else
        return item;
}

} // namespace tavolin
