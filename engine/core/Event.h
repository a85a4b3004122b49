#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/StaticResets.h"

namespace engine {

/// The token of one registration on an Event. Dropping it (destruction or
/// Reset) removes that registration; it is safe after the event itself is gone.
class Subscription final {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
    Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            remove_ = std::exchange(other.remove_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (remove_) std::exchange(remove_, nullptr)();
    }
    bool Active() const { return remove_ != nullptr; }

private:
    std::function<void()> remove_;
};

/// A multicast event. Listeners are called in registration order on a
/// snapshot taken when the raise begins: a listener that removes itself or
/// another one never makes a listener of that snapshot miss the call, and one
/// added during the raise is called from the next raise on.
///
/// Two ways to register: Add returns a Subscription token; AddListener files a
/// listener under an owner key, and RemoveListener(owner) removes the first
/// registration of that owner, like removing one equal handler.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Add(Handler handler) {
        int id = Insert(nullptr, std::move(handler));
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (std::shared_ptr<State> state = weak.lock()) state->RemoveId(id);
        });
    }

    void AddListener(const void* owner, Handler handler) { Insert(owner, std::move(handler)); }

    /// Removes the first registration made under owner; false if it had none.
    bool RemoveListener(const void* owner) {
        auto& entries = state_->entries;
        auto it = std::find_if(entries.begin(), entries.end(),
                               [owner](const std::shared_ptr<Entry>& e) { return e->owner == owner; });
        if (it == entries.end()) return false;
        (*it)->removed = true;
        entries.erase(it);
        return true;
    }

    void RemoveAllListeners(const void* owner) {
        while (RemoveListener(owner)) {
        }
    }

    void Clear() {
        for (auto& entry : state_->entries)
            entry->removed = true;
        state_->entries.clear();
    }

    int Count() const { return static_cast<int>(state_->entries.size()); }
    bool Empty() const { return state_->entries.empty(); }

    void Invoke(Args... args) const {
        std::shared_ptr<State> keep = state_;  // a listener may destroy the event's owner
        std::vector<std::shared_ptr<Entry>> snapshot = keep->entries;
        for (const std::shared_ptr<Entry>& entry : snapshot)
            entry->handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        int id = 0;
        const void* owner = nullptr;
        Handler handler;
        bool removed = false;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        int nextId = 1;
        void RemoveId(int id) {
            auto it = std::find_if(entries.begin(), entries.end(),
                                   [id](const std::shared_ptr<Entry>& e) { return e->id == id; });
            if (it == entries.end()) return;
            (*it)->removed = true;
            entries.erase(it);
        }
    };

    int Insert(const void* owner, Handler handler) {
        auto entry = std::make_shared<Entry>();
        entry->id = state_->nextId++;
        entry->owner = owner;
        entry->handler = std::move(handler);
        state_->entries.push_back(entry);
        return entry->id;
    }

    std::shared_ptr<State> state_;
};

/// An event that lives for the whole program (a static member) and is emptied
/// by StaticResets::RunAll on a restart, so a restarted game starts with no
/// listeners left from the previous run.
template <class... Args>
class StaticEvent final : public Event<Args...> {
public:
    StaticEvent() {
        StaticResets::Register([this] { this->Clear(); });
    }
};

}  // namespace engine
