/*
 * Feeds a parsed script into a running engine and carries out its timed actions. load() hands the
 * input events to the Input service and appends the actions to one list; afterFrame() walks that
 * list with a cursor and sends each due action through run(), which picks a handler by verb. A
 * handler returns an empty string for success or the reason it failed, and afterFrame() turns
 * reasons into log lines and the failure count. The engine is held by reference and must outlive
 * the runner.
 */
#include "engine/script/ScenarioRunner.h"

#include <charconv>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/script/ScriptedWallClock.h"
#include "engine/script/StateDump.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/OperationBinding.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

// Frames land on times like 0.30000000000000004: an action at 0.3 is due in that frame.
constexpr double kDueSlack = 1e-9;

// A script argument as an operation's Value: true, false, a whole number, a number or a text.
Value argumentValue(const std::string& text) {
    // The narrowest reading wins: "3" becomes an int, "3.5" a float because the int parse stops at
    // the dot, and "3 m" stays a text because neither parse reaches its end. A whole number too
    // big for int falls through to float.
    if (text == "true") return true;
    if (text == "false") return false;
    const char* first = text.data();
    const char* last = first + text.size();
    int i = 0;
    if (auto [p, ec] = std::from_chars(first, last, i); ec == std::errc() && p == last) return i;
    float f = 0.0f;
    // from_chars also reads "inf" and "nan"; the isfinite test keeps those as texts.
    if (auto [p, ec] = std::from_chars(first, last, f); ec == std::errc() && p == last && std::isfinite(f)) return f;
    return text;
}

// A static field's value: JSON when the text parses as JSON, else the text itself.
nlohmann::json staticValue(const std::string& text) {
    // With exceptions turned off, a failed parse gives a discarded value instead of throwing. So
    // 12 becomes a number and "12" in quotes a JSON string, while a bare word is wrapped as the
    // text it is.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    return value.is_discarded() ? nlohmann::json(text) : value;
}

// The aim hook a runner starts with, used until setAimHook replaces it.
std::string aimMainCamera(Engine& engine, glm::vec3 target) {
    Camera* camera = Camera::main(engine);
    if (!camera) return "no main camera to turn (no enabled camera on an active object tagged MainCamera)";
    Transform& view = camera->transform();
    // From the target itself there is no direction to look along, so this is refused before
    // lookAt.
    if (view.position() == target) return "the camera stands on the target";
    view.lookAt(target);
    return {};
}

}  // namespace

ScenarioRunner::ScenarioRunner(Engine& engine, std::string source, DumpSink sink)
    : engine_(engine), source_(std::move(source)), sink_(std::move(sink)), aim_(aimMainCamera) {}

void ScenarioRunner::load(const InputScript& script) {
    // Input events are shifted to the engine's absolute time below, while actions keep their
    // script times and have origin_ subtracted from the clock in afterFrame().
    origin_ = engine_.time().unscaledTime();
    auto& input = engine_.service<Input>();
    for (const auto& e : script.events) input.pushAt(origin_ + e.at, e.event);
    actions_.insert(actions_.end(), script.actions.begin(), script.actions.end());
}

void ScenarioRunner::afterFrame() {
    // Loaded at 5.0, a frame at 5.3 gives 0.2999999999999998 after the subtraction; the slack
    // still makes an action at 0.3 due.
    const double now = engine_.time().unscaledTime() - origin_ + kDueSlack;
    // The loop stops at the first action that is not due yet, so the list has to be in time order.
    // A long frame may run several.
    while (next_ < actions_.size() && actions_[next_].at <= now) {
        // The cursor moves on before the action runs, so a failed action is not tried again.
        const ScriptAction& action = actions_[next_++];
        const std::string problem = run(action);
        if (problem.empty()) continue;
        ++failures_;
        engine_.log().error(source_ + " line " + std::to_string(action.line) + ": " + problem);
    }
}

void ScenarioRunner::dump(const std::vector<std::string>& kinds) {
    // Without a sink the capture itself is skipped, along with its log line about truncation.
    if (sink_) sink_(StateDump::capture(engine_, kinds));
}

std::string ScenarioRunner::run(const ScriptAction& a) {
    using Verb = ScriptAction::Verb;
    // Used by Activate alone; it stays empty when the object is found, which then reads as
    // success.
    std::string problem;
    switch (a.verb) {
        case Verb::Click: return click(a);
        case Verb::Call: return call(a);
        case Verb::Static: return StaticsTable::global().set(a.name, staticValue(a.text));
        case Verb::StoreSet:
        case Verb::StoreText: return store(a);
        case Verb::Aim: return aim(a);
        case Verb::Activate:
            if (GameObject* o = object(a.path, problem)) o->setActive(a.flag);
            return problem;
        case Verb::Load: return load(a);
        case Verb::TimeScale: engine_.time().setTimeScale(static_cast<float>(a.number)); return {};
        case Verb::WallClock:
            if (!wallClock_) return "this run has no wall clock to move";
            wallClock_->jump(static_cast<std::time_t>(a.number));
            return {};
        case Verb::Dump: return checkedDump(a);
    }
    return "unknown action";
}

// Writes problem only on failure, so callers pass in an empty string and can return it as their
// own result.
GameObject* ScenarioRunner::object(const std::string& path, std::string& problem) const {
    GameObject* o = findObjectByPath(engine_, path);
    if (!o) problem = "no object at '" + path + "'";
    return o;
}

std::string ScenarioRunner::click(const ScriptAction& a) {
    std::string problem;
    GameObject* o = object(a.path, problem);
    if (!o) return problem;
    const auto* rect = o->getComponent<RectTransform>();
    if (!rect) return "'" + a.path + "' is not a widget (it has no RectTransform)";
    auto& events = engine_.service<EventSystem>();
    // The rectangle is worked out for the EventSystem's own screen size, so the point is in the
    // coordinates that pressAt works with.
    events.pressAt(rect->screenRect(events.screenSize()).center());
    return {};
}

std::string ScenarioRunner::call(const ScriptAction& a) {
    // "Kind.op" splits at the first dot. With no dot, npos + 1 wraps to 0, so both halves are the
    // whole text and the kind lookup judges it.
    const auto dot = a.name.find('.');
    const std::string kindName = a.name.substr(0, dot);
    const std::string opName = a.name.substr(dot + 1);
    const KindInfo* kind = ComponentRegistry::global().find(kindName);
    if (!kind) return "no component kind '" + kindName + "'";
    const OpInfo* op = kind->op(opName);
    if (!op) return kindName + " has no operation '" + opName + "'";

    Component* target = nullptr;
    if (a.path.empty()) {
        for (GameObject* o : engine_.objects()) {
            Component* c = o->getComponent(kindName);
            if (c && c->isActiveAndEnabled()) {
                target = c;
                break;
            }
        }
        if (!target) return "no active " + kindName + " in the scene";
    } else {
        std::string problem;
        GameObject* o = object(a.path, problem);
        if (!o) return problem;
        target = o->getComponent(kindName);
        if (!target) return "'" + a.path + "' has no " + kindName;
    }

    // Routines are started by name instead of called, so they branch off before the arity checks.
    if (op->routine) {
        if (a.hasArgument) return a.name + " is a routine and takes no argument";
        if (!target->startRoutine(opName)) return a.name + " could not start on '" + a.path + "'";
        return {};
    }
    if (op->arity == 0 && a.hasArgument) return a.name + " takes no argument";
    if (op->arity == 1 && !a.hasArgument) return a.name + " takes one argument";
    // For the argument 42 the first call passes the int 42, and only if that is refused does the
    // second pass the text "42".
    const Value value = a.hasArgument ? argumentValue(a.text) : Value{};
    // A text that reads as a number is still a text to an operation that takes one.
    if (op->call(*target, value) || (a.hasArgument && op->call(*target, Value{a.text}))) return {};
    return a.name + " cannot take the argument '" + a.text + "'";
}

std::string ScenarioRunner::aim(const ScriptAction& a) {
    std::string problem;
    GameObject* o = object(a.path, problem);
    if (!o) return problem;
    return aim_ ? aim_(engine_, o->transform().position()) : "nothing turns the view";
}

std::string ScenarioRunner::load(const ScriptAction& a) {
    SceneManager& scenes = engine_.scenes();
    int index = -1;
    const char* last = a.name.data() + a.name.size();
    // A name made up wholly of digits counts as a build index, so a scene called "3" cannot be
    // loaded by its name. "3a" stops the parse early and is looked up as a name.
    if (auto [p, ec] = std::from_chars(a.name.data(), last, index); ec == std::errc() && p == last) {
        if (index < 0 || index >= scenes.sceneCount()) return "no scene with build index " + a.name;
        scenes.load(index);
        return {};
    }
    if (!scenes.has(a.name)) return "no scene named '" + a.name + "'";
    scenes.load(a.name);
    return {};
}

std::string ScenarioRunner::store(const ScriptAction& a) {
    // Either the service or its open store may be missing; both end in the same message.
    auto* service = engine_.findService<StoreService>();
    KeyValueStore* kv = service ? service->store() : nullptr;
    if (!kv) return "this run has no save open";
    // The verb picks the value's type, and with it whether a state dump lists the key under "ints"
    // or "texts".
    if (a.verb == ScriptAction::Verb::StoreSet) {
        kv->setInt(a.name, a.integer);
    } else {
        kv->setString(a.name, a.text);
    }
    return {};
}

std::string ScenarioRunner::checkedDump(const ScriptAction& a) {
    // Each kind is checked before anything is captured: StateDump gives an empty list for an
    // unknown kind, which would look like a kind with no components in the scene.
    for (const auto& kind : a.kinds) {
        if (!ComponentRegistry::global().find(kind)) return "no component kind '" + kind + "' to dump";
    }
    dump(a.kinds);
    return {};
}

}  // namespace eng
