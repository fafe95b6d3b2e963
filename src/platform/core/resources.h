#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Engine;
class Log;
class SceneObject;

// Everything the game loads by path ("Materials/grass", "Sounds/click", "Data/tuning"),
// looked up below one resources folder. A missing resource logs one clear error naming the path
// and yields an empty result.
class Resources {
  public:
    using TemplateBuilder = std::function<SceneObject&(Engine&)>;

    Resources(Engine& engine, Log& log, std::filesystem::path root);

    const std::filesystem::path& root() const { return root_; }
    Log& log() { return log_; }
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }

    // The file for a resource path, trying each extension in turn ("" for the path as it is).
    // Empty when there is none; paths may not leave the resources folder.
    std::filesystem::path locate(std::string_view path,
                                 const std::vector<std::string>& extensions = {""}) const;
    std::optional<std::string> readText(std::string_view path,
                                        const std::vector<std::string>& extensions = {""});

    // Typed resources: a loader per type, results cached by path.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(Resources&, const std::string& path)>;
    template <class T>
    void registerLoader(Loader<T> loader) {
        loaders_[std::type_index(typeid(T))] = [loader](Resources& r, const std::string& p) {
            return std::static_pointer_cast<void>(loader(r, p));
        };
    }
    template <class T>
    bool hasLoader() const {
        return loaders_.count(std::type_index(typeid(T))) > 0;
    }
    template <class T>
    std::shared_ptr<T> load(std::string_view path) {
        return std::static_pointer_cast<T>(loadErased(std::type_index(typeid(T)), path));
    }
    // Drops cached results, so the next load reads again.
    void clearCache() { cache_.clear(); }

    // Templates ("Prefabs/Crate", "Prefabs/Spark") are built by registered code or
    // data the first time they are asked for, and kept.
    void registerTemplate(std::string path, TemplateBuilder builder);
    bool hasTemplate(std::string_view path) const;
    SceneObject* loadTemplate(std::string_view path);

    // Logs that a resource is missing, once per path and kind.
    void reportMissing(std::string_view path, std::string_view kind = "resource");
    // Logs that a resource's file exists but cannot be used, once per path and kind.
    void reportUnreadable(std::string_view path, std::string_view kind, std::string_view reason);
    // Expires with these resources: what is loaded lazily reports its failures here only while
    // it is alive.
    std::weak_ptr<void> lifetime() const { return life_; }

  private:
    std::shared_ptr<void> loadErased(std::type_index type, std::string_view path);

    Engine& engine_;
    Log& log_;
    std::filesystem::path root_;
    std::map<std::type_index, std::function<std::shared_ptr<void>(Resources&, const std::string&)>>
        loaders_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
    std::map<std::string, TemplateBuilder, std::less<>> templateBuilders_;
    std::map<std::string, SceneObject*, std::less<>> templates_;
    std::set<std::string, std::less<>> reported_;
    std::shared_ptr<void> life_ = std::make_shared<int>(0);
};

}  // namespace engine
