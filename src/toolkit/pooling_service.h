#pragma once

#include <vector>

#include "toolkit/mono_singleton_generic.h"

namespace Solitaire {

/// Keeps track of which items are in use, so that a list can recycle its rows. A subclass makes the items; showing and
/// hiding them is the caller's business.
template <class T>
class PoolingService : public MonoSingletonGeneric<PoolingService<T>> {
public:
    struct PoolingItem {
        Ref<T> Item;
        /// Handed out.
        bool IsActive = false;
    };

    /// The first free item, or else a new one.
    virtual Ref<T> GetItem() {
        DropDestroyedItems();
        for (PoolingItem& entry : pooledItems) {
            if (entry.IsActive) continue;
            entry.IsActive = true;
            gotFromPool = true;
            return entry.Item;
        }
        return CreateNewPooledItem();
    }

    /// An item that is not the pool's is ignored.
    virtual void ReturnItem(Ref<T> item) {
        DropDestroyedItems();
        for (PoolingItem& entry : pooledItems) {
            if (entry.Item != item) continue;
            entry.IsActive = false;
            return;
        }
    }

    /// Whether the last `GetItem` reused an item.
    bool gotFromPool = false;

protected:
    virtual Ref<T> CreateItem() { return nullptr; }

    std::vector<PoolingItem> pooledItems;

private:
    /// Rows go with their scene, or with whoever destroys them: such an item is never handed out again, and an absent
    /// item returned finds nothing.
    void DropDestroyedItems() {
        std::erase_if(pooledItems, [](const PoolingItem& entry) { return !entry.Item; });
    }

    Ref<T> CreateNewPooledItem() {
        Ref<T> item = CreateItem();
        pooledItems.push_back({item, true});
        gotFromPool = false;
        return item;
    }
};

}  // namespace Solitaire
