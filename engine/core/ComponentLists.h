#pragma once
// The enabled components of each kind that a system walks every frame (renderers, lights,
// cameras...), in the order they were enabled. A run owns one set for all its scenes, so the
// lists end with the run and an object moving between its scenes stays listed.
#include <cstddef>
#include <memory>
#include <vector>

namespace hf {

class ComponentLists {
public:
    template <typename T>
    std::vector<T*>& Of() {
        const std::size_t index = IndexOf<T>();
        if (index >= lists_.size()) lists_.resize(index + 1);
        if (!lists_[index]) lists_[index] = std::make_unique<List<T>>();
        return static_cast<List<T>&>(*lists_[index]).items;
    }

private:
    struct AnyList {
        virtual ~AnyList() = default;
    };
    template <typename T>
    struct List final : AnyList {
        std::vector<T*> items;
    };
    static std::size_t NextIndex();
    template <typename T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }
    std::vector<std::unique_ptr<AnyList>> lists_;  // by kind
};

}  // namespace hf
