#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The per-frame calls a component takes part in, found from the callbacks its class overrides.
enum Phase : uint8_t { kPhaseUpdate = 1, kPhaseLateUpdate = 2, kPhaseFixedUpdate = 4 };
inline constexpr uint8_t kAllPhases = kPhaseUpdate | kPhaseLateUpdate | kPhaseFixedUpdate;

// The live components of one per-frame call, in creation order (by the sequence number the
// engine gives each component). A walk over the list visits what a walk over every component
// in creation order would: components listed or unlisted by a callback during the walk are
// visited or skipped by where they stand, after or before the one being called.
class PhaseList {
  public:
    void add(Component* c, uint64_t seq) {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), seq, before);
        if (it != entries_.end() && it->seq == seq) return;
        entries_.insert(it, {seq, c});
        ++version_;
    }
    void remove(uint64_t seq) {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), seq, before);
        if (it == entries_.end() || it->seq != seq) return;
        entries_.erase(it);
        ++version_;
    }
    size_t size() const { return entries_.size(); }

    template <class F>
    void walk(F&& call) {
        for (size_t i = 0; i < entries_.size();) {
            const Entry e = entries_[i];
            const uint64_t version = version_;
            call(e.component);
            if (version == version_) {
                ++i;
                continue;
            }
            auto next = std::upper_bound(entries_.begin(), entries_.end(), e.seq,
                                         [](uint64_t s, const Entry& x) { return s < x.seq; });
            i = static_cast<size_t>(next - entries_.begin());
        }
    }

  private:
    struct Entry {
        uint64_t seq;
        Component* component;
    };
    static bool before(const Entry& e, uint64_t seq) { return e.seq < seq; }

    std::vector<Entry> entries_;
    uint64_t version_ = 0;
};

}  // namespace engine
