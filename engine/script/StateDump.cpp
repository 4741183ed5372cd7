/*
 * Builds one JSON snapshot of a running engine: times, scene, statics, save values, objects, and
 * the components of the kinds asked for. capture() puts it together; objects() and components()
 * fill an array it hands them and return how many entries they left out, which become the
 * "truncated" entry and one log line. The JSON type keeps insertion order, so the order of the
 * statements sets the layout of the output.
 */
#include "engine/script/StateDump.h"

#include <cmath>
#include <variant>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {

// Rounds to nine decimals, so that 0.30000000000000004 is written as 0.3.
double StateDump::seconds(double t) { return std::round(t * 1e9) / 1e9; }

nlohmann::ordered_json StateDump::capture(Engine& engine, const std::vector<std::string>& kinds) {
    const Time& time = engine.time();
    nlohmann::ordered_json dump = nlohmann::ordered_json::object();
    dump["t"] = seconds(time.unscaledTime());
    dump["frame"] = time.frameCount();
    dump["scene"] = engine.scenes().activeName();
    dump["timeScale"] = time.timeScale();
    dump["gameTime"] = seconds(time.time());
    dump["realTime"] = seconds(time.unscaledTime());
    dump["statics"] = nlohmann::ordered_json(StaticsTable::global().snapshot());
    dump["store"] = store(engine);
    nlohmann::ordered_json left = nlohmann::ordered_json::object();
    std::string note;
    // Gathers the cut lists twice, as JSON for the dump and as text for the log. Nothing is added
    // for a complete list, so "truncated" appears only when entries were left out.
    const auto count = [&](const std::string& list, std::size_t n) {
        if (n == 0) return;
        left[list] = n;
        note += (note.empty() ? "" : ", ") + std::to_string(n) + " more " + list;
    };
    // Made an array up front so that an engine with no objects gives [] and not null.
    dump["objects"] = nlohmann::ordered_json::array();
    count("objects", objects(engine, dump["objects"]));
    nlohmann::ordered_json byKind = nlohmann::ordered_json::object();
    for (const auto& kind : kinds) {
        byKind[kind] = nlohmann::ordered_json::array();
        count(kind, components(engine, kind, byKind[kind]));
    }
    dump["components"] = std::move(byKind);
    if (!note.empty()) {
        dump["truncated"] = std::move(left);
        engine.log().write("state dump: truncated: " + note + " not listed (the first " +
                           std::to_string(kMaxDumpEntries) + " of each are)");
    }
    return dump;
}

std::size_t StateDump::objects(Engine& engine, nlohmann::ordered_json& out) {
    std::size_t left = 0;
    for (GameObject* o : engine.objects()) {
        if (out.size() >= kMaxDumpEntries) {
            // Past the limit the loop goes on only to count what is left out.
            ++left;
            continue;
        }
        nlohmann::ordered_json entry = {
            {"path", detail::objectPathOf(o)}, {"active", o->activeSelf()}, {"inHierarchy", o->activeInHierarchy()}};
        // These three keys are present only on objects that have the component, so a missing key
        // differs from an empty text or a zero fill.
        if (const auto* text = o->getComponent<Text>()) entry["text"] = text->text;
        if (const auto* image = o->getComponent<Image>()) entry["fill"] = image->fillAmount();
        if (const auto* button = o->getComponent<Button>()) entry["interactable"] = button->interactable;
        out.push_back(std::move(entry));
    }
    return left;
}

std::size_t StateDump::components(Engine& engine, const std::string& kind, nlohmann::ordered_json& out) {
    std::size_t left = 0;
    const KindInfo* info = ComponentRegistry::global().find(kind);
    // An unknown kind gives an empty list and no error; the script's dump action rejects such
    // names beforehand.
    if (!info) return left;
    for (GameObject* o : engine.objects()) {
        for (const auto& c : o->components()) {
            // Kinds are compared by identity with the registry's entry. All components of the
            // object are walked, so two of one kind give two entries with the same path.
            if (c->kind() != info) continue;
            if (out.size() >= kMaxDumpEntries) {
                ++left;
                continue;
            }
            nlohmann::ordered_json fields = nlohmann::ordered_json::object();
            // Values come through the registry's getters, so a member shows up here only if it was
            // registered as a field.
            for (const auto& f : info->fields) fields[f.name] = nlohmann::ordered_json(f.get(*c));
            out.push_back({{"path", detail::objectPathOf(o)},
                           {"inHierarchy", o->activeInHierarchy()},
                           {"enabled", c->enabled()},
                           {"fields", std::move(fields)}});
        }
    }
    return left;
}

nlohmann::ordered_json StateDump::store(Engine& engine) {
    nlohmann::ordered_json ints = nlohmann::ordered_json::object();
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    // With no service or no open store, both groups are still written, empty, so a reader finds
    // the same keys in every dump.
    const auto* service = engine.findService<StoreService>();
    if (const KeyValueStore* kv = service ? service->store() : nullptr) {
        for (const auto& [key, value] : kv->values()) {
            if (const int* i = std::get_if<int>(&value)) {
                ints[key] = *i;
            } else {
                // Whatever is not an int must be a string here: std::get throws on another type,
                // so a new value type in the store needs its own branch.
                texts[key] = std::get<std::string>(value);
            }
        }
    }
    return {{"ints", std::move(ints)}, {"texts", std::move(texts)}};
}

}  // namespace eng
