#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace zado::main {

// A call that runs step on the object while the object lives and afterwards does nothing
// (giving an empty result), so that an operation handed to the lobby never keeps its
// screen alive.
template <typename T, typename Step>
auto whileAlive(const std::shared_ptr<T>& object, Step step) {
    return [weak = std::weak_ptr<T>(object), step](auto&&... args) {
        using Result = std::invoke_result_t<Step, T&, decltype(args)...>;
        if (const auto alive = weak.lock()) {
            return step(*alive, std::forward<decltype(args)>(args)...);
        }
        return Result();
    };
}

}  // namespace zado::main
