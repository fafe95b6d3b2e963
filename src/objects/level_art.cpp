/*
 * Gives level objects their looks: a fixed table supplies picture sizes, and the rest sets up or
 * edits the sprite or text component an object carries. attachPicture may add a renderer, whereas
 * the text functions never add a component.
 */
#include "objects/level_art.h"

#include "platform/core/engine.h"
#include "platform/render/sprite.h"
#include "platform/render/text_mesh.h"

namespace yokus {

engine::Vec2 levelPictureSize(std::string_view picture) {
    struct Entry {
        std::string_view name;
        engine::Vec2 size;
    };
    static constexpr Entry kSizes[] = {
        {"beton", {2, 0.5f}},     {"betonsabit", {7, 0.95f}}, {"beton1", {6.2f, 4.8f}},
        {"sabit", {0.8f, 1.0f}},  {"zincir", {0.36f, 1.0f}},  {"kopru", {0.72f, 0.22f}},
        {"kutu", {0.56f, 0.56f}},
    };
    for (const Entry& e : kSizes)
        if (e.name == picture) return e.size;
    // A picture outside the table counts as one unit square.
    return {1, 1};
}

void attachPicture(engine::SceneObject& object, std::string_view picture, int sortingOrder,
                   bool floorLayer) {
    auto* renderer = object.getComponent<engine::SpriteRenderer>();
    // An existing renderer is reused, so calling this again replaces the picture.
    if (!renderer) renderer = &object.addComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprite::load(object.engine().resources(), picture);
    // Without floorLayer the name is left alone, so a reused renderer keeps its earlier layer.
    if (floorLayer) renderer->sortingLayerName = "Floor";
    renderer->sortingOrder = sortingOrder;
}

bool hasWorldText(const engine::SceneObject& object) {
    return object.getComponent<engine::TextMesh>() != nullptr;
}

void setWorldText(engine::SceneObject& object, const std::string& text) {
    if (auto* t = object.getComponent<engine::TextMesh>()) t->text = text;
}

}  // namespace yokus
