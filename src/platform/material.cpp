/*
 * Builds materials either from a JSON description or straight from a texture, and hands them out
 * through Resources. The first load registers the loader. That loader takes the JSON route when a
 * .json file is found for the path, and otherwise wraps the texture loaded from the same path. A
 * broken description is reported and still yields a usable material, so the loader never returns
 * null.
 */
#include "platform/material.h"

#include <nlohmann/json.hpp>

#include "platform/resources.h"

namespace engine {

namespace {

std::shared_ptr<Material> parse(Resources& r, const std::string& path, const std::string& text) {
    auto m = std::make_shared<Material>();
    m->name = path;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        r.reportMissing(path, "material (not a JSON object)");
        m->mainTexture = Texture::placeholder(path);
        return m;
    }
    try {
        if (j.contains("texture"))
            m->mainTexture = Texture::load(r, j["texture"].get<std::string>());
        if (j.contains("renderQueue")) m->renderQueue = j["renderQueue"].get<int>();
        if (j.contains("color")) {
            auto c = j["color"];
            // Fewer than three entries leave the default colour; [1, 0.5, 0] becomes {1, 0.5, 0,
            // 1}, opaque.
            if (c.is_array() && c.size() >= 3) {
                m->color = {c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                            c.size() > 3 ? c[3].get<float>() : 1.0f};
            }
        }
    } catch (const nlohmann::json::exception&) {
        // Fields are read in the order texture, renderQueue, color: those before the bad one keep
        // their values, the rest stay at their defaults.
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
                // Replaces the texture's name set by create(), so both routes name the material by
                // its path.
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
