/*
 * Gives components their shortcuts into the engine. Routines, delayed calls and services are
 * reached through the owning object, and the calls here forward to Engine with the component
 * itself as owner of what is started or queued. These calls need owner_ to be set, so they cannot
 * be used in a component's constructor; setEnabled and isActiveAndEnabled work without it.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

// Copies only the enabled flag. Owner, kind, slot and lifecycle flags begin at their defaults, so
// the copy is unattached and still gets its own Awake and Start.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
Time& Component::time() const { return engine().time(); }
Log& Component::log() const { return engine().log(); }
Random& Component::random() const { return engine().random(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_) engine().refreshComponent(*this);
}

bool Component::isActiveAndEnabled() const { return active_; }

std::string Component::kindName() const {
    if (kind_) return kind_->name;
    int status = 0;
    const char* mangled = typeid(*this).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates the text with malloc, so it is freed here once name holds a copy;
    // on failure the pointer is null, which free accepts.
    std::free(demangled);
    return name;
}

RoutineHandle Component::startRoutine(Routine routine) { return engine().startRoutine(*this, {}, std::move(routine)); }

RoutineHandle Component::startRoutine(std::string name, Routine routine) {
    return engine().startRoutine(*this, std::move(name), std::move(routine));
}

RoutineHandle Component::startRoutine(std::string_view name) {
    const OpInfo* op = kind_ ? kind_->op(name) : nullptr;
    if (!op || !op->routine) {
        log().error("startRoutine: " + kindName() + " on '" + owner_->name() + "' has no routine '" +
                    std::string(name) + "'");
        return {};
    }
    return engine().startRoutine(*this, std::string(name), op->routine(*this));
}

void Component::stopRoutine(std::string_view name) {
    // The engine takes an empty name to mean every routine of the owner, so an empty name is held
    // back here instead of ending them all.
    if (!name.empty()) engine().stopRoutines(*this, name);
}
void Component::stopRoutine(RoutineHandle handle) { engine().stopRoutine(handle); }
void Component::stopAllRoutines() { engine().stopRoutines(*this, {}); }
bool Component::isRunning(RoutineHandle handle) const { return engine().isRunning(handle); }

void Component::invoke(std::string_view operation, double delaySeconds) {
    engine().addDelayedCall(*this, std::string(operation), delaySeconds, 0.0);
}
void Component::invokeRepeating(std::string_view operation, double delaySeconds, double repeatSeconds) {
    engine().addDelayedCall(*this, std::string(operation), delaySeconds, repeatSeconds);
}
void Component::cancelInvoke() { engine().cancelDelayedCalls(*this, {}); }
void Component::cancelInvoke(std::string_view operation) {
    if (!operation.empty()) engine().cancelDelayedCalls(*this, operation);
}
bool Component::isInvoking(std::string_view operation) const { return engine().hasDelayedCall(*this, operation); }
bool Component::isInvoking() const { return engine().hasDelayedCall(*this, {}); }

}  // namespace eng
