/*
 * Collects the renderers within the main camera's depth range, sorts them back to front under
 * queue and layer rules, and draws them with a View fixed for the whole frame. SortingLayers turns
 * layer names into the numbers compared in the sort. Order alone decides what covers what.
 */
#include "platform/render/world_render.h"

#include <algorithm>
#include <cmath>

namespace engine {

View View::of(const Camera& camera) {
    View v;
    v.eye = camera.gameObject().position();
    // Half the vertical angle, as scaleAt needs half the visible height: 60 degrees gives tan 30 =
    // 0.577, so 10 units ahead with eyeBehind 0 half the height is 5.77 units.
    v.tanHalf = std::tan(camera.fieldOfView * 0.5f * kDegToRad);
    v.eyeBehind = camera.eyeBehind;
    v.orthographic = camera.orthographic;
    v.orthographicSize = camera.orthographicSize;
    v.aspect = camera.aspect();
    v.pixels = camera.pixelSize();
    v.nearClip = camera.nearClip;
    v.farClip = camera.farClip;
    return v;
}

SortingLayers::SortingLayers() : names_{"Background", "Default", "Floor", "Foreground"} {}

SortingLayers& SortingLayers::of(Engine& engine) {
    if (auto* s = engine.system<SortingLayers>()) return *s;
    return engine.addSystem<SortingLayers>();
}

void SortingLayers::define(std::vector<std::string> names) {
    // Replaces the whole list, so indices obtained earlier may no longer match; renderWorld looks
    // them up anew each frame.
    names_ = std::move(names);
}

int SortingLayers::index(const std::string& name) {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    // Asking for an unknown name changes the list: after the four default names, the first new one
    // gets index 4.
    names_.push_back(name);
    return static_cast<int>(names_.size()) - 1;
}

float Renderer::sortDepth() const {
    return gameObject().position().z;
}

namespace {

struct Item {
    Renderer* renderer;
    int queue, layer, order;
    float distance;
    size_t sequence;
};

bool drawsBefore(const Item& a, const Item& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.distance != b.distance) return a.distance > b.distance;
    // The collection order settles full ties, so equal renderers do not swap places between frames
    // merely through sorting.
    return a.sequence < b.sequence;
}

// Without a depth buffer, solid ground (queues below the transparent range) is drawn first and
// would be painted over by backgrounds far behind it. Those are moved in front of the ground:
// transparent renderers more than kBehindMargin behind the farthest solid one.
constexpr float kBehindMargin = 0.5f;

}  // namespace

void renderWorld(Engine& engine, RenderDevice& device) {
    Camera* camera = Camera::main(engine);
    if (!camera) return;
    device.clear(camera->backgroundColor);
    View view = View::of(*camera);
    SortingLayers& layers = SortingLayers::of(engine);

    std::vector<Item> items;
    float solidFar = -1e30f;
    bool anySolid = false;
    for (Renderer* r : engine.findComponents<Renderer>()) {
        float depth = r->sortDepth();
        if (!view.inDepthRange(depth)) continue;
        Item it{r,
                r->renderQueue(),
                layers.index(r->sortingLayerName),
                r->sortingOrder,
                depth - view.eye.z,
                items.size()};
        if (it.queue < Renderer::kTransparentQueue) {
            anySolid = true;
            solidFar = std::max(solidFar, it.distance);
        }
        items.push_back(it);
    }
    // Usable only after the loop, once solidFar is final. With the farthest solid at 20, a
    // transparent renderer at 20.4 keeps its normal place while one at 20.6 is drawn before the
    // ground.
    auto behind = [&](const Item& i) {
        return anySolid && i.queue >= Renderer::kTransparentQueue &&
               i.distance > solidFar + kBehindMargin;
    };
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        bool ba = behind(a), bb = behind(b);
        // This test comes before the queue comparison, which would otherwise put the solid queues
        // first.
        if (ba != bb) return ba;
        return drawsBefore(a, b);
    });
    RenderContext ctx{device, view};
    for (const Item& i : items)
        i.renderer->draw(ctx);
}

}  // namespace engine
