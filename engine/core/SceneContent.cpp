/*
 * Builds scene objects from a JSON document in two phases. The first walks the templates and then
 * the objects, creating each one with its placement, components and children, and records its
 * path. The second applies the field values queued on the way, when the path table is complete and
 * a reference may point to something built later. One Loader serves one load and holds the path
 * table, the queue and the fault count, and the engine is kept in a batch for both phases.
 */
#include "engine/core/SceneContent.h"

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {
namespace {

// Keeps template paths apart from scene paths: a template Lamp with a child Bulb is found as
// "template:Lamp/Bulb".
constexpr std::string_view kTemplatePrefix = "template:";

// One field value waiting for the second phase. The value points into the caller's document, which
// must stay alive and unchanged until setFields has run.
struct PendingField {
    Ref<Component> component;
    std::string field;
    const nlohmann::json* value;
    std::string where;
};

class Loader final : public ReferenceResolver {
public:
    Loader(Engine& engine, std::string_view source) : engine_(engine), source_(source) {}

    GameObject* resolveObject(std::string_view path) override {
        // Paths must match exactly, from the root down. An unknown path and an object that has
        // since been removed both give nullptr.
        auto it = paths_.find(std::string(path));
        return it == paths_.end() ? nullptr : it->second.get();
    }

    void build(const nlohmann::json& list, bool templates) {
        // A section that is absent arrives as null and is no fault; any other non-array is.
        if (list.is_null()) return;
        if (!list.is_array()) {
            fault(templates ? "templates" : "objects", "expected an array");
            return;
        }
        for (const auto& entry : list) buildObject(entry, nullptr, templates ? std::string(kTemplatePrefix) : "", templates);
    }

    void setFields() {
        const auto& registry = ComponentRegistry::global();
        for (const auto& p : pending_) {
            Component* c = p.component.get();
            // The component went away after its fields were queued, so there is nothing to set and
            // no fault to count.
            if (!c) continue;
            // An empty text means success. Passing this as the resolver lets reference fields look
            // up objects through resolveObject.
            if (auto err = registry.setField(*c, p.field, *p.value, this); !err.empty()) fault(p.where, err);
        }
    }

    ContentReport report;

private:
    // Logging and counting happen together, so report.errors matches the lines written here.
    void fault(const std::string& where, const std::string& what) {
        ++report.errors;
        engine_.log().error("content " + std::string(source_) + ": " + where + ": " + what);
    }

    // Creates one object and then recurses into its children, extending the prefix: "Tower" passes
    // "Tower/" down, so its child Lamp is recorded as "Tower/Lamp". An entry without a usable name
    // is skipped together with its whole subtree.
    void buildObject(const nlohmann::json& j, GameObject* parent, const std::string& prefix, bool isTemplate) {
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
            fault(prefix.empty() ? "objects" : prefix, "an object without a text \"name\" is skipped");
            return;
        }
        const std::string name = j["name"].get<std::string>();
        const std::string path = prefix + name;
        GameObject& o = isTemplate ? engine_.createTemplate(name) : engine_.createObject(name);
        if (isTemplate && parent) o.transform().setParent(&parent->transform(), false);
        if (!isTemplate && parent) o.transform().setParent(&parent->transform(), false);
        // emplace keeps the first entry, so when two siblings share a name both are built but the
        // path leads to the earlier one.
        paths_.emplace(path, Ref<GameObject>(&o));
        ++(isTemplate ? report.templates : report.objects);
        // Placement comes before components and children, so these are added to an object whose
        // layer and active flag are already set.
        placement(j, o, path);
        for (const auto& c : arrayAt(j, "components", path)) addComponent(c, o, path);
        for (const auto& child : arrayAt(j, "children", path)) buildObject(child, &o, path + "/", isTemplate);
    }

    void placement(const nlohmann::json& j, GameObject& o, const std::string& path) {
        if (auto it = j.find("tag"); it != j.end()) {
            if (it->is_string()) o.setTag(it->get<std::string>()); else fault(path + ".tag", "expected a text");
        }
        if (auto it = j.find("layer"); it != j.end()) {
            if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() <= 31) o.setLayer(it->get<int>());
            else fault(path + ".layer", "expected a whole number 0..31");
        }
        // Each vector is applied only if the codec reports no error, so a bad position leaves the
        // current one in place while rotation and scale are still read.
        glm::vec3 v{};
        using VecCodec = detail::FieldCodec<glm::vec3>;
        if (auto it = j.find("position"); it != j.end()) {
            if (auto err = VecCodec::fromJson(*it, v, nullptr); err.empty()) o.transform().setLocalPosition(v);
            else fault(path + ".position", err);
        }
        if (auto it = j.find("rotation"); it != j.end()) {
            if (auto err = VecCodec::fromJson(*it, v, nullptr); err.empty()) o.transform().setLocalEulerAngles(v);
            else fault(path + ".rotation", err);
        }
        if (auto it = j.find("scale"); it != j.end()) {
            if (auto err = VecCodec::fromJson(*it, v, nullptr); err.empty()) o.transform().setLocalScale(v);
            else fault(path + ".scale", err);
        }
        if (auto it = j.find("active"); it != j.end()) {
            if (it->is_boolean()) o.setActive(it->get<bool>()); else fault(path + ".active", "expected true or false");
        }
    }

    void addComponent(const nlohmann::json& c, GameObject& o, const std::string& path) {
        if (!c.is_object() || !c.contains("kind") || !c["kind"].is_string()) {
            fault(path, "a component without a text \"kind\" is skipped");
            return;
        }
        const std::string kind = c["kind"].get<std::string>();
        // Checked here first so that an unknown kind is counted and reported with its source and
        // path, which the object's own message would lack.
        if (!ComponentRegistry::global().find(kind)) {
            fault(path, "no component kind '" + kind + "'; skipped");
            return;
        }
        Component* comp = o.addComponent(kind);
        if (!comp) return;
        // The enabled flag takes effect at once, while the fields wait in the queue.
        if (auto it = c.find("enabled"); it != c.end()) {
            if (it->is_boolean()) comp->setEnabled(it->get<bool>());
            else fault(path + ":" + kind + ".enabled", "expected true or false");
        }
        if (auto it = c.find("fields"); it != c.end()) {
            if (!it->is_object()) {
                fault(path + ":" + kind, "\"fields\" must be an object");
                // Only the fields are dropped; the component itself stays on the object.
                return;
            }
            for (auto f = it->begin(); f != it->end(); ++f) {
                pending_.push_back({Ref<Component>(comp), f.key(), &f.value(), "object '" + path + "'"});
            }
        }
    }

    const nlohmann::json& arrayAt(const nlohmann::json& j, const char* key, const std::string& path) {
        // Static because the function returns a reference, and the caller loops over it after the
        // call has ended.
        static const nlohmann::json empty = nlohmann::json::array();
        auto it = j.find(key);
        if (it == j.end()) return empty;
        if (!it->is_array()) {
            fault(path + "." + key, "expected an array");
            return empty;
        }
        return *it;
    }

    Engine& engine_;
    std::string_view source_;
    std::map<std::string, Ref<GameObject>> paths_;
    std::vector<PendingField> pending_;
};

}  // namespace

ContentReport loadSceneContent(Engine& engine, const nlohmann::json& document, std::string_view source) {
    Loader loader(engine, source);
    if (!document.is_object()) {
        engine.log().error("content " + std::string(source) + ": expected an object with \"objects\"");
        loader.report.errors = 1;
        return loader.report;
    }
    // A default-constructed value is null, which build takes as an absent section.
    static const nlohmann::json none;
    auto part = [&](const char* key) -> const nlohmann::json& {
        auto it = document.find(key);
        return it == document.end() ? none : *it;
    };
    engine.beginBatch();
    loader.build(part("templates"), true);
    loader.build(part("objects"), false);
    // Must follow both builds: a template's field may name a scene object, whose path is recorded
    // only by the second one.
    loader.setFields();
    engine.endBatch();
    return loader.report;
}

ContentReport loadSceneFile(Engine& engine, const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        engine.log().error("content " + path + ": cannot be read");
        // The values are objects, templates and errors, in that order: nothing built, one fault.
        return {0, 0, 1};
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value,
    // tested below.
    nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    if (document.is_discarded()) {
        engine.log().error("content " + path + ": not valid JSON");
        return {0, 0, 1};
    }
    return loadSceneContent(engine, document, path);
}

}  // namespace eng
