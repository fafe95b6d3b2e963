/*
 * Turns resource paths into files, typed objects and templates. Text reads search the disk each
 * time, while typed loads go through a registered loader and a cache keyed by type and path, and
 * templates are built once and remembered by address. Failed lookups give a null or empty result,
 * and a shared set of keys holds back repeated log messages.
 */
#include "platform/core/resources.h"

#include <fstream>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace engine {

Resources::Resources(Engine& engine, Log& log, std::filesystem::path root)
    : engine_(engine), log_(log), root_(std::move(root)) {}

static bool safeRelative(std::string_view path) {
    // A leading slash would make the path absolute, and joining it to root_ would then discard
    // root_.
    if (path.empty() || path.front() == '/') return false;
    std::filesystem::path p{std::string(path)};
    // Compares whole components: a..b passes, while a/../b is refused even though it would end up
    // inside the root.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::filesystem::path Resources::locate(std::string_view path,
                                        const std::vector<std::string>& extensions) const {
    if (!safeRelative(path)) return {};
    for (const auto& ext : extensions) {
        std::filesystem::path f = root_ / (std::string(path) + ext);
        // With an error code a failed query does not throw; it counts as no match and the next
        // extension is tried.
        std::error_code ec;
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return {};
}

std::optional<std::string> Resources::readText(std::string_view path,
                                               const std::vector<std::string>& extensions) {
    auto file = locate(path, extensions);
    if (file.empty()) {
        reportMissing(path, "text");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reportMissing(path, "text");
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Resources::reportMissing(std::string_view path, std::string_view kind) {
    std::string key = std::string(kind) + ":" + std::string(path);
    if (!reported_.insert(key).second) return;
    log_.error("Missing " + std::string(kind) + " '" + std::string(path) + "' (looked in " +
               root_.string() + ")");
}

void Resources::reportUnreadable(std::string_view path, std::string_view kind,
                                 std::string_view reason) {
    // The prefix keeps these keys apart from those of reportMissing in the same set.
    std::string key = "unreadable " + std::string(kind) + ":" + std::string(path);
    if (!reported_.insert(key).second) return;
    log_.error("Unreadable " + std::string(kind) + " '" + std::string(path) +
               "': " + std::string(reason));
}

std::shared_ptr<void> Resources::loadErased(std::type_index type, std::string_view path) {
    auto key = std::make_pair(type, std::string(path));
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto loader = loaders_.find(type);
    if (loader == loaders_.end()) {
        reportMissing(path, std::string("resource (no loader for ") + type.name() + ")");
        return cache_[key] = nullptr;
    }
    auto result = loader->second(*this, key.second);
    // A null result is stored too, so a failed load is not tried again until clearCache.
    return cache_[key] = result;
}

void Resources::registerTemplate(std::string path, TemplateBuilder builder) {
    templateBuilders_[std::move(path)] = std::move(builder);
}

bool Resources::hasTemplate(std::string_view path) const {
    return templateBuilders_.find(path) != templateBuilders_.end();
}

SceneObject* Resources::loadTemplate(std::string_view path) {
    if (auto it = templates_.find(path); it != templates_.end()) return it->second;
    auto b = templateBuilders_.find(path);
    if (b == templateBuilders_.end()) {
        reportMissing(path, "template");
        return nullptr;
    }
    // Just the address is kept, so the built object must outlive its entry in templates_.
    SceneObject& t = b->second(engine_);
    templates_.emplace(std::string(path), &t);
    return &t;
}

}  // namespace engine
