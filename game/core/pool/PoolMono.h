/*
 * Fills a list with copies of randomly picked templates and lends them out by activating them.
 * GetFreeElement searches the list through HasFreeElement; when nothing is idle it either adds one
 * active copy or throws, depending on autoExpand. The scene and the templates are held by
 * reference and pointer, so both must outlive the pool's use of them.
 */
#pragma once
// A small list-based pool: elements never leave the list, and an element is free while its
// object is inactive. The user deactivates an element to give it back.
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "game/core/pool/PoolElement.h"
#include "game/core/pool/TypeName.h"

#include <stdexcept>
#include <type_traits>
#include <vector>

template <typename T>
class PoolMono {
    // CreateObject calls ParentSet, which comes from PoolElement.
    static_assert(std::is_base_of_v<PoolElement, T>);

public:
    static constexpr const char* NoFreeElementPattern = "There is no free element in pool of type {0}";

    std::vector<const hf::Template*> templateList;
    bool autoExpand = false;
    hf::Transform* container = nullptr;
    std::vector<hf::Handle<T>> pool;

    // Copies are made in `scene`, under `container` when one is given.
    PoolMono(hf::Scene& scene, std::vector<const hf::Template*> templates, int count, hf::Transform* parent = nullptr)
        : templateList(std::move(templates)), container(parent), scene_(scene) {
        CreatePool(count);
    }

    void CreatePool(int count) {
        pool.clear();
        for (int i = 0; i < count; ++i) CreateObject(false);
    }

    T* CreateObject(bool isActiveByDefault) {
        if (templateList.empty()) throw std::logic_error("PoolMono of " + ShortTypeName(typeid(T)) + " has no templates");
        // The index must stay below the list's size, so this relies on Range leaving out its upper
        // bound: three templates give 0, 1 or 2.
        const auto pick = static_cast<std::size_t>(hf::Random::Range(0, static_cast<int>(templateList.size())));
        hf::GameObject* copy = hf::Resources::Instantiate(*templateList[pick], scene_, container);
        T* element = copy ? copy->GetComponent<T>() : nullptr;
        if (!element) throw std::logic_error("a template of PoolMono has no " + ShortTypeName(typeid(T)));
        copy->SetActive(isActiveByDefault);
        pool.emplace_back(element);
        element->ParentSet(container);
        return element;
    }

    // Claims the element as well as finding it: the first idle one is activated before it is
    // returned, so the next call passes over it.
    bool HasFreeElement(T*& element) {
        for (auto& h : pool) {
            T* candidate = h.Get();
            // A destroyed element stays in the list as an empty handle and is skipped.
            if (!candidate || candidate->gameObject().activeInHierarchy()) continue;
            candidate->gameObject().SetActive(true);
            element = candidate;
            return true;
        }
        element = nullptr;
        return false;
    }

    T* GetFreeElement() {
        T* element = nullptr;
        if (HasFreeElement(element)) return element;
        if (autoExpand) return CreateObject(true);
        throw std::runtime_error(hf::Format(NoFreeElementPattern, ShortTypeName(typeid(T))));
    }

private:
    hf::Scene& scene_;
};
