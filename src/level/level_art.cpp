/*
 * Gives the size of a level picture from a small fixed table, while the picture and text setters
 * leave the object unchanged.
 */
#include "level/level_art.h"

#include "platform/scene_object.h"

namespace yokus {

engine::Vec2 levelPictureSize(std::string_view picture) {
    struct Entry {
        std::string_view name;
        engine::Vec2 size;
    };
    static constexpr Entry kSizes[] = {
        {"beton", {2, 0.5f}},     {"betonsabit", {2, 0.5f}}, {"beton1", {6.2f, 4.8f}},
        {"sabit", {0.8f, 1.0f}},  {"zincir", {0.36f, 1.0f}}, {"kopru", {0.72f, 0.22f}},
        {"kutu", {0.56f, 0.56f}},
    };
    for (const Entry& e : kSizes)
        if (e.name == picture) return e.size;
    // Names must match exactly; one that isn't in the table gets a 1 by 1 square.
    return {1, 1};
}

void attachPicture(engine::SceneObject&, std::string_view, int, bool) {}

bool hasWorldText(const engine::SceneObject&) {
    return false;
}

void setWorldText(engine::SceneObject&, const std::string&) {}

}  // namespace yokus
