// What a control calls: a method of some owner, with its name for the playtest driver.
//
//   button.OnClick(HANDLER(home, Button_Race));
//   button.OnClick(HANDLER(shop, Button_Buy, slot));                      // values are copied
//   button.OnClick(HANDLER(inventory, Button_WearMiddle, button.GetNode()));  // nodes and components are not
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/handle.h"

namespace engine {

struct Handler {
  // The call ends with its owner.
  Handle<const Tracked> owner;
  std::string name;
  std::function<void()> call;
};

template <class T>
auto KeepArgument(T&& argument) {
  if constexpr (std::is_lvalue_reference_v<T> && std::is_base_of_v<Tracked, std::remove_cvref_t<T>>) {
    return std::ref(argument);
  } else {
    return std::decay_t<T>(argument);
  }
}

// `owner` is a reference, a pointer or a Handle.
template <class Owner, class Call, class... Args>
Handler MakeHandler(Owner&& owner, const char* name, Call call, Args&&... args) {
  if constexpr (std::is_base_of_v<Tracked, std::remove_cvref_t<Owner>>) {
    return {&owner, name, [&owner, call, ... kept = KeepArgument(std::forward<Args>(args))] {
              call(owner, static_cast<const std::unwrap_ref_decay_t<decltype(kept)>&>(kept)...);
            }};
  } else {
    return MakeHandler(*owner, name, call, std::forward<Args>(args)...);
  }
}

}  // namespace engine

#define HANDLER(owner, method, ...)     \
  ::engine::MakeHandler(owner, #method, \
                        [](auto& target, auto&... values) { target.method(values...); } __VA_OPT__(, ) __VA_ARGS__)
