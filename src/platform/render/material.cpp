/*
 * Builds materials from a resource path or around a texture already in hand. The first load
 * registers a loader with Resources; that loader prefers a JSON description and otherwise treats
 * the path itself as a picture. Damaged JSON is reported and still gives a material, with a
 * placeholder picture where none was read.
 */
#include "platform/render/material.h"

#include <nlohmann/json.hpp>

#include "platform/core/resources.h"

namespace engine {

namespace {

std::shared_ptr<Material> parse(Resources& r, const std::string& path, const std::string& text) {
    auto m = std::make_shared<Material>();
    m->name = path;
    // Exceptions are switched off for the parse, so bad syntax comes back as a discarded value and
    // is handled below together with valid JSON that is not an object.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        r.reportMissing(path, "material (not a JSON object)");
        m->mainTexture = Texture::placeholder(path);
        return m;
    }
    // A field of the wrong type throws and ends the reading: fields taken before it stay, later
    // ones keep their defaults.
    try {
        if (j.contains("texture"))
            m->mainTexture = Texture::load(r, j["texture"].get<std::string>());
        // A render queue and colour channels as whole and unit numbers; a value out of range
        // is held to it rather than cast past it.
        if (j.contains("renderQueue")) m->renderQueue = truncToInt(j["renderQueue"].get<double>());
        if (j.contains("color")) {
            auto c = j["color"];
            auto unit = [&c](size_t i) {
                // A missing fourth channel counts as 1, so [1, 0.5, 0] is opaque; 2.5 is held to 1
                // and -1 to 0.
                double v = i < c.size() ? c[i].get<double>() : 1.0;
                return v >= 0 && v <= 1 ? static_cast<float>(v) : v > 1 ? 1.0f : 0.0f;
            };
            if (c.is_array() && c.size() >= 3) m->color = {unit(0), unit(1), unit(2), unit(3)};
        }
    } catch (const nlohmann::json::exception&) {
        r.reportMissing(path, "material (bad field)");
    }
    if (!m->mainTexture) m->mainTexture = Texture::placeholder(path);
    return m;
}

}  // namespace

std::shared_ptr<Material> Material::create(std::shared_ptr<Texture> texture, int renderQueue) {
    auto m = std::make_shared<Material>();
    m->mainTexture = std::move(texture);
    m->renderQueue = renderQueue;
    if (m->mainTexture) m->name = m->mainTexture->name();
    return m;
}

std::shared_ptr<Material> Material::load(Resources& resources, std::string_view path) {
    if (!resources.hasLoader<Material>()) {
        resources.registerLoader<Material>(
            [](Resources& r, const std::string& p) -> std::shared_ptr<Material> {
                if (!r.locate(p, {".json"}).empty()) {
                    auto text = r.readText(p, {".json"});
                    return parse(r, p, text ? *text : "");
                }
                auto m = create(Texture::load(r, p));
                m->name = p;
                return m;
            });
    }
    return resources.load<Material>(path);
}

Vec2 Material::mainTextureSize() const {
    if (!mainTexture) return {};
    return {static_cast<float>(mainTexture->width()), static_cast<float>(mainTexture->height())};
}

}  // namespace engine
