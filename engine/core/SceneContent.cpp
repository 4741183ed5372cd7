/*
 * Turns JSON scene documents into templates and objects in the engine, following includes to other
 * files. Text is checked for size and nesting before it is parsed; a loader then walks the
 * document, creates objects recursively and attaches their components. Field values are only noted
 * during that walk and are applied once everything exists, so the JSON they point into has to live
 * until then. Faults in the content are logged and counted, and the part concerned is skipped
 * while the rest still loads.
 */
#include "engine/core/SceneContent.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Starts the path of every root template, so a template "Lamp" is found as "template:Lamp" and
// does not clash with an object "Lamp".
constexpr std::string_view kTemplatePrefix = "template:";

// The keys each part of a document may have; anything else is a fault. "comment" is free
// text for content authors and is ignored everywhere.
bool isDocumentKey(std::string_view k) {
    return k == "include" || k == "templates" || k == "objects" || k == "comment";
}
bool isObjectKey(std::string_view k) {
    return k == "name" || k == "tag" || k == "layer" || k == "active" || k == "position" || k == "rotation" ||
           k == "scale" || k == "components" || k == "children" || k == "include" || k == "comment";
}
bool isComponentKey(std::string_view k) { return k == "kind" || k == "enabled" || k == "fields" || k == "comment"; }

// The deepest nesting of arrays and objects in a JSON text, outside strings. Read before the
// parser sees the text, so a hostile file never builds a deep value.
int nestingDepth(std::string_view text) {
    // Counts brackets without checking that they match; the parser does that later. For {"a":[1]}
    // the depth goes 1, 2, 1, 0 and the result is 2.
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string
            // and brackets after it are still taken as text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Lowered only above zero: a stray closing bracket must not push the count negative
            // and hide nesting that follows.
            --depth;
        }
    }
    return deepest;
}

// A field assignment put off until all objects are built. The value is borrowed from a JSON
// document, which must neither move nor change before setFields() runs; the component is held by a
// handle because it may be removed before then.
struct PendingField {
    Ref<Component> component;
    std::string field;
    const nlohmann::json* value;
    std::string where;
};

// Holds the state of one load. document() has to run first, since it fills both the path table and
// the pending fields that setFields() uses; reportUnlisted() comes last, when the fault count is
// final. It is also the resolver handed to the registry, so that field values can name objects by
// path.
class Loader final : public ReferenceResolver {
public:
    Loader(Engine& engine, std::string source, fs::path root)
        : engine_(engine), source_(std::move(source)), root_(std::move(root)) {}

    // Takes a full path from the root, such as "Lamp/Bulb". An unknown path gives null, and so
    // does the path of an object that has since been removed.
    GameObject* resolveObject(std::string_view path) override {
        auto it = paths_.find(std::string(path));
        return it == paths_.end() ? nullptr : it->second.get();
    }

    // Builds one document (the top one or an included one) found in `folder`.
    void document(const nlohmann::json& doc, const std::string& source, const fs::path& folder, int includeDepth) {
        if (!doc.is_object()) {
            fault(source, "expected an object with \"objects\"");
            return;
        }
        // Pushed only after the early return above, so each push has its matching pop at the end.
        // While the name is on the list, an include that leads back to this file is refused.
        openFiles_.push_back(source);
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            if (!isDocumentKey(it.key())) fault(source, "unknown key '" + it.key() + "'");
        }
        if (auto it = doc.find("include"); it != doc.end()) {
            if (!it->is_array()) {
                fault(source + ".include", "expected an array of file names");
            } else {
                for (const auto& entry : *it) {
                    if (!entry.is_string()) {
                        fault(source + ".include", "expected a file name");
                        continue;
                    }
                    const auto included = include(entry.get<std::string>(), source, folder, includeDepth);
                    // Included documents are built completely before this document's own templates
                    // and objects. Their entries therefore enter the path table first and win when
                    // two paths are equal.
                    if (included) document(*included->json, included->source, included->folder, includeDepth + 1);
                }
            }
        }
        // Templates are created before the objects of the same document.
        build(doc, "templates", true, source, folder, includeDepth);
        build(doc, "objects", false, source, folder, includeDepth);
        openFiles_.pop_back();
    }

    // Runs after the whole tree is built, so a field can refer to an object that appears later in
    // the document or in another file. A component that has gone in the meantime is passed over
    // without a fault.
    void setFields() {
        const auto& registry = ComponentRegistry::global();
        for (const auto& p : pending_) {
            Component* c = p.component.get();
            if (!c) continue;
            if (auto err = registry.setField(*c, p.field, *p.value, this); !err.empty()) fault(p.where, err);
        }
    }

    // The one line that stands for the faults past kMaxContentFaultLines.
    void reportUnlisted() {
        if (report.errors <= kMaxContentFaultLines) return;
        engine_.log().error("content " + source_ + ": ... " + std::to_string(report.errors - kMaxContentFaultLines) +
                            " more faults in " + source_ + " (only the first " + std::to_string(kMaxContentFaultLines) +
                            " are listed)");
    }

    ContentReport report;

private:
    // Where the text of an object comes from: the file named in its faults, the folder its
    // includes are relative to, and how many includes led there.
    struct Frame {
        std::string source;
        fs::path folder;
        int includeDepth;
    };

    // The result of a successful include. The JSON pointer is borrowed from owned_, so it is valid
    // as long as the loader.
    struct Included {
        const nlohmann::json* json;
        std::string source;
        fs::path folder;
    };

    // Every fault is counted, but only the first kMaxContentFaultLines are logged;
    // reportUnlisted() sums up the remainder.
    void fault(const std::string& where, const std::string& what) {
        if (++report.errors <= kMaxContentFaultLines) engine_.log().error("content " + where + ": " + what);
    }

    // Reads an included file, kept alive for the fields that point into it; empty (reported)
    // when the name is unsafe, the file is unreadable or bad, or the includes go too deep.
    std::optional<Included> include(const std::string& name, const std::string& from, const fs::path& folder,
                                    int includeDepth) {
        const std::string where = from + ": include '" + name + "'";
        // The top document has depth 0, so with a limit of N, files at depths 0 to N - 1 may
        // include others and a file at depth N may not.
        if (includeDepth >= kMaxIncludeDepth) {
            fault(where, "includes nest deeper than " + std::to_string(kMaxIncludeDepth) + "; skipped");
            return std::nullopt;
        }
        const fs::path asked(name);
        // Joining an absolute path to a folder discards the folder, so such names are refused
        // before the join.
        if (name.empty() || asked.is_absolute() || asked.has_root_name()) {
            fault(where, "an include is a path relative to the including file; skipped");
            return std::nullopt;
        }
        // Folds "." and ".." away first, so that the folder check and the cycle check both compare
        // plain paths: "levels/../lamp.json" becomes "lamp.json".
        const fs::path full = (folder / asked).lexically_normal();
        const fs::path rel = full.lexically_relative(root_);
        // With root "content", the file "content/a/b.json" is "a/b.json" relative to it and
        // passes, while "other/b.json" gives "../other/b.json" and is refused. An empty result
        // means that no relative path exists, for example between an absolute and a relative one.
        if (rel.empty() || *rel.begin() == "..") {
            fault(where, "lies outside the content folder; skipped");
            return std::nullopt;
        }
        const std::string key = full.string();
        // Only files still being built are compared. Including the same file twice side by side is
        // allowed, and it is then read and built twice.
        for (const auto& open : openFiles_) {
            if (open == key) {
                fault(where, "includes itself (a cycle); skipped");
                return std::nullopt;
            }
        }
        nlohmann::json doc;
        if (std::string err = readContentFile(key, doc); !err.empty()) {
            fault(where, err + "; skipped");
            return std::nullopt;
        }
        owned_.push_back(std::move(doc));
        return Included{&owned_.back(), key, full.parent_path()};
    }

    void build(const nlohmann::json& doc, const char* key, bool templates, const std::string& source,
               const fs::path& folder, int includeDepth) {
        auto it = doc.find(key);
        // A section that is missing or null counts as empty; any other value that is not an array
        // is a fault.
        if (it == doc.end() || it->is_null()) return;
        if (!it->is_array()) {
            fault(source + ": " + key, "expected an array");
            return;
        }
        const Frame frame{source, folder, includeDepth};
        for (const auto& entry : *it) {
            buildObject(entry, nullptr, templates ? std::string(kTemplatePrefix) : "", templates, frame);
        }
    }

    // An object written in another file, with the keys written beside "include" in place of
    // its own. The included object may include further, from its own folder.
    void includeObject(const nlohmann::json& given, GameObject* parent, const std::string& prefix, bool isTemplate,
                       const Frame& frame) {
        // The caller has already checked that the key is present, which indexing a const JSON
        // object requires.
        const auto& name = given["include"];
        if (!name.is_string()) {
            fault(frame.source + ": " + (prefix.empty() ? "objects" : prefix), "\"include\" must be a file name");
            return;
        }
        const auto included = include(name.get<std::string>(), frame.source, frame.folder, frame.includeDepth);
        if (!included) return;
        if (!included->json->is_object()) {
            fault(included->source, "an included object must be a JSON object");
            return;
        }
        // Keys are replaced whole, not merged deeper. A file with {"name":"Lamp","layer":2}
        // included with "name":"Left" gives {"name":"Left","layer":2}, but a "children" array
        // given here replaces the file's entire array.
        nlohmann::json merged = *included->json;  // keeps its own "include", if any
        for (auto it = given.begin(); it != given.end(); ++it) {
            if (it.key() != "include") merged[it.key()] = it.value();
        }
        // The merged object moves into owned_ because pending fields will point into it; a local
        // would be gone before setFields() runs.
        owned_.push_back(std::move(merged));
        openFiles_.push_back(included->source);
        // If the merged object still has an "include", buildObject() comes back here with the
        // included file's folder and one more level of depth, so chains end at the depth limit or
        // at a cycle.
        buildObject(owned_.back(), parent, prefix, isTemplate,
                    Frame{included->source, included->folder, frame.includeDepth + 1});
        openFiles_.pop_back();
    }

    void buildObject(const nlohmann::json& given, GameObject* parent, const std::string& prefix, bool isTemplate,
                     const Frame& frame) {
        // An include is resolved before anything else is checked, so the name may come from the
        // included file rather than from this entry.
        if (given.is_object() && given.contains("include")) {
            includeObject(given, parent, prefix, isTemplate, frame);
            return;
        }
        const nlohmann::json* jp = &given;
        const Frame& here = frame;
        const nlohmann::json& j = *jp;
        // Skipping the object also skips everything under it, since its children are only reached
        // below.
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
            fault(here.source + ": " + (prefix.empty() ? "objects" : prefix),
                  "an object without a text \"name\" is skipped");
            return;
        }
        const std::string name = j["name"].get<std::string>();
        const std::string path = prefix + name;
        const std::string where = here.source + ": " + path;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!isObjectKey(it.key())) fault(where, "unknown key '" + it.key() + "'");
        }
        GameObject& o = isTemplate ? engine_.createTemplate(name) : engine_.createObject(name);
        if (parent) o.transform().setParent(&parent->transform(), false);
        // emplace keeps an existing entry: when siblings share a name, both are created but the
        // path leads to the first.
        paths_.emplace(path, Ref<GameObject>(&o));
        ++(isTemplate ? report.templates : report.objects);
        // Tag, layer, placement and active flag are applied before any component is added, so
        // components join an object that already has them.
        placement(j, o, where);
        for (const auto& c : arrayAt(j, "components", where)) addComponent(c, o, here.source, path);
        // The path grows by one name per level: children of "Lamp" get the prefix "Lamp/", and
        // "Bulb" becomes "Lamp/Bulb".
        for (const auto& child : arrayAt(j, "children", where)) buildObject(child, &o, path + "/", isTemplate, here);
    }

    // Each key is optional and handled on its own: a bad value is reported and leaves that
    // property as it was, and the remaining keys are still applied.
    void placement(const nlohmann::json& j, GameObject& o, const std::string& where) {
        if (auto it = j.find("tag"); it != j.end()) {
            if (it->is_string())
                o.setTag(it->get<std::string>());
            else
                fault(where + ".tag", "expected a text");
        }
        if (auto it = j.find("layer"); it != j.end()) {
            if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() <= 31)
                o.setLayer(it->get<int>());
            else
                fault(where + ".layer", "expected a whole number 0..31");
        }
        // Scratch value shared by the three vectors below; it is used only after a read without an
        // error, so a failed read does not reach the transform.
        glm::vec3 v{};
        using VecCodec = detail::FieldCodec<glm::vec3>;
        if (auto it = j.find("position"); it != j.end()) {
            if (auto err = VecCodec::fromJson(*it, v, nullptr); err.empty())
                o.transform().setLocalPosition(v);
            else
                fault(where + ".position", err);
        }
        if (auto it = j.find("rotation"); it != j.end()) {
            if (auto err = VecCodec::fromJson(*it, v, nullptr); err.empty())
                o.transform().setLocalEulerAngles(v);
            else
                fault(where + ".rotation", err);
        }
        if (auto it = j.find("scale"); it != j.end()) {
            if (auto err = VecCodec::fromJson(*it, v, nullptr); err.empty())
                o.transform().setLocalScale(v);
            else
                fault(where + ".scale", err);
        }
        if (auto it = j.find("active"); it != j.end()) {
            if (it->is_boolean())
                o.setActive(it->get<bool>());
            else
                fault(where + ".active", "expected true or false");
        }
    }

    void addComponent(const nlohmann::json& c, GameObject& o, const std::string& source, const std::string& path) {
        const std::string where = source + ": " + path;
        if (!c.is_object() || !c.contains("kind") || !c["kind"].is_string()) {
            fault(where, "a component without a text \"kind\" is skipped");
            return;
        }
        const std::string kind = c["kind"].get<std::string>();
        const std::string kindWhere = where + ":" + kind;
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (!isComponentKey(it.key())) fault(kindWhere, "unknown key '" + it.key() + "'");
        }
        // Checked here although the object's addComponent() also logs an unknown kind, because
        // only fault() adds to the report and names the place in the content.
        if (!ComponentRegistry::global().find(kind)) {
            fault(where, "no component kind '" + kind + "'; skipped");
            return;
        }
        Component* comp = o.addComponent(kind);
        if (!comp) return;
        // The enabled flag is set at once, whereas the field values wait for setFields().
        if (auto it = c.find("enabled"); it != c.end()) {
            if (it->is_boolean())
                comp->setEnabled(it->get<bool>());
            else
                fault(kindWhere + ".enabled", "expected true or false");
        }
        if (auto it = c.find("fields"); it != c.end()) {
            if (!it->is_object()) {
                fault(kindWhere, "\"fields\" must be an object");
                return;
            }
            const std::string fieldWhere = source + ": object '" + path + "'";
            for (auto f = it->begin(); f != it->end(); ++f) {
                // Stores the address of the value inside the document, not a copy. The document is
                // the caller's or sits in owned_, and both outlive the pending list's use.
                pending_.push_back({Ref<Component>(comp), f.key(), &f.value(), fieldWhere});
            }
        }
    }

    // Returns a reference into the document, so that pointers taken from its elements stay valid.
    // The shared empty array stands in for a missing or wrong value and lets callers loop without
    // a check.
    const nlohmann::json& arrayAt(const nlohmann::json& j, const char* key, const std::string& where) {
        static const nlohmann::json empty = nlohmann::json::array();
        auto it = j.find(key);
        if (it == j.end()) return empty;
        if (!it->is_array()) {
            fault(where + "." + key, "expected an array");
            return empty;
        }
        return *it;
    }

    Engine& engine_;
    std::string source_;
    fs::path root_;
    std::map<std::string, Ref<GameObject>> paths_;
    std::vector<PendingField> pending_;
    // A deque, because adding at the end leaves existing elements where they are. Included results
    // and pending fields keep pointers to them while further files are added; a vector would move
    // them as it grows.
    std::deque<nlohmann::json> owned_;    // included documents and merged objects
    std::vector<std::string> openFiles_;  // the files being built, for cycles
};

// "levels/a.json" gives "levels"; a bare "a.json" gives ".", so that includes can still be joined
// to a folder.
fs::path folderOf(std::string_view source) {
    const fs::path p = fs::path(std::string(source)).lexically_normal();
    return p.has_parent_path() ? p.parent_path() : fs::path(".");
}

}  // namespace

// Returns an empty string on success, otherwise a phrase meant to follow the file name in a log
// line. On failure `out` keeps its earlier value.
std::string readContentFile(const std::string& path, nlohmann::json& out) {
    std::error_code error;
    const auto status = fs::status(path, error);
    if (error || !fs::exists(status)) return "cannot be read";
    // Directories, pipes and devices are turned away before opening, as they have no usable size
    // and reading one might block.
    if (!fs::is_regular_file(status)) return "is not a regular file";
    const auto size = fs::file_size(path, error);
    if (error) return "cannot be read";
    // The size is compared before reading, so an oversized file is not loaded into memory just to
    // be refused.
    if (size > kMaxContentBytes) {
        return "is " + std::to_string(size) + " bytes, more than the limit of " + std::to_string(kMaxContentBytes);
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    // Catches a file that could not be opened as well as one that failed while being read. An
    // empty file passes and is then reported by the parser as invalid JSON.
    if (!in || in.bad()) return "cannot be read";
    return parseContentText(text.str(), out);
}

std::string parseContentText(std::string_view body, nlohmann::json& out) {
    // Repeats the size limit because text can also be passed in directly, without going through
    // readContentFile().
    if (body.size() > kMaxContentBytes) {
        return "is " + std::to_string(body.size()) + " bytes, more than the limit of " +
               std::to_string(kMaxContentBytes);
    }
    if (const int depth = nestingDepth(body); depth > kMaxContentDepth) {
        return "nests deeper than " + std::to_string(kMaxContentDepth) + " levels";
    }
    try {
        out = nlohmann::json::parse(body);
    } catch (const nlohmann::json::parse_error& e) {
        return "not valid JSON (at byte " + std::to_string(e.byte) + ")";
    } catch (const nlohmann::json::out_of_range&) {
        return "not valid JSON (a number out of range)";
    }
    return {};
}

ContentReport loadSceneContent(Engine& engine, const nlohmann::json& document, std::string_view source,
                               const std::string& contentRoot) {
    const fs::path folder = folderOf(source);
    // Sets how far includes may reach. For "content/levels/a.json" with root "content",
    // "../shared/lamp.json" is accepted; with no root given, the limit is "content/levels" and the
    // same include is refused.
    const fs::path root = contentRoot.empty() ? folder : fs::path(contentRoot).lexically_normal();
    Loader loader(engine, std::string(source), root);
    // Tested before the batch begins, so this return does not leave one open. Any early return
    // added further down would have to call endBatch() first.
    if (!document.is_object()) {
        engine.log().error("content " + std::string(source) + ": expected an object with \"objects\"");
        loader.report.errors = 1;
        return loader.report;
    }
    engine.beginBatch();
    // The source is normalised in the same way as included names, otherwise a file that includes
    // the top document would not be recognised as a cycle.
    loader.document(document, fs::path(std::string(source)).lexically_normal().string(), folder, 0);
    loader.setFields();
    engine.endBatch();
    loader.reportUnlisted();
    return loader.report;
}

ContentReport loadSceneFile(Engine& engine, const std::string& path, const std::string& contentRoot) {
    nlohmann::json document;
    // A file that cannot be read or parsed is logged here and nothing is built from it.
    if (std::string err = readContentFile(path, document); !err.empty()) {
        engine.log().error("content " + path + ": " + err);
        return {0, 0, 1};
    }
    return loadSceneContent(engine, document, path, contentRoot);
}

}  // namespace eng
