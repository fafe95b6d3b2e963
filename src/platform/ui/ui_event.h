#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of handlers an interface element calls: `button.onClick.add([&] { ... })`.
// Handlers run in the order they were added; a handler may add or remove handlers, or destroy
// the element, while the list runs.
template <class... Args>
class UiEvent {
  public:
    using Handler = std::function<void(Args...)>;

    int add(Handler h) {
        handlers_.emplace_back(next_, std::move(h));
        return next_++;
    }
    void remove(int id) {
        std::erase_if(handlers_, [id](auto& p) { return p.first == id; });
    }
    void clear() { handlers_.clear(); }
    size_t size() const { return handlers_.size(); }

    void invoke(Args... args) const {
        auto copy = handlers_;
        for (auto& [id, h] : copy)
            h(args...);
    }

  private:
    std::vector<std::pair<int, Handler>> handlers_;
    int next_ = 1;
};

}  // namespace engine
